#include <gtest/gtest.h>

#include "tests/play/new_player.h"

namespace play {
namespace {

constexpr auto kZero = static_cast<platform::Key>('0');

// The key 0 in the running store opens the developers' menu only with the debug setting.
void PressZeroInTheStore(NewPlayer& player) {
  constexpr int kSettle = 20;
  player.StartNewGame("Owl");
  player.Press(kZero);
  player.Run(kSettle);
}

TEST(DebugMenuTest, TheKeyZeroOpensItWithTheDebugSetting) {
  NewPlayer player({.settings = "debug = true"});
  PressZeroInTheStore(player);
  EXPECT_TRUE(player.IsOnTop("DebugForm"));
  player.Press(kZero);
  player.WaitUntilClosed("DebugForm");
}

TEST(DebugMenuTest, NothingOpensItWithoutTheSetting) {
  NewPlayer player;
  PressZeroInTheStore(player);
  EXPECT_FALSE(player.IsOpen("DebugForm"));
  EXPECT_TRUE(player.IsOnTop("SelectForm"));
}

}  // namespace
}  // namespace play
