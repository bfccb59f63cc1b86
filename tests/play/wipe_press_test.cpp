// Presses on the store while the wipe that opens it is still uncovering it.
#include <gtest/gtest.h>

#include "framework/graphics/graphics.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/transition_system.h"
#include "tests/play/new_player.h"
#include "tests/play/window_names.h"

namespace game {
namespace {

using play::NewPlayer;
using play::windows::kBuildMenu;

constexpr int kSettle = 30;

bool IsUncovering() {
  const auto* wipe = dynamic_cast<const TransitionSystem::TransitionForm*>(
      FormManager::GetInstance().GetTopForm().get());
  return wipe && wipe->IsUncovering();
}

// The buttons show through the second half of the wipe, as after Continue: a player takes them
// for ready.
TEST(WipePressTest, TheHammerTakesAPressWhileTheWipeUncoversTheStore) {
  NewPlayer player({.width = 1600, .height = 900});
  player.StartNewGame("Hurry");
  TransitionSystem::MakeTransition(TransitionSystem::TRANSITION_CURTAIN, nullptr,
                                   /*changeScene=*/false, Graphics::BLACK);
  player.RunUntil(IsUncovering, "the wipe to uncover the store");

  player.QuickClick(player.Size().x - 20, player.Size().y - 20);
  ASSERT_TRUE(IsUncovering()) << "the press came after the wipe";
  player.RunUntil([&] { return player.IsOpen(kBuildMenu); }, "the build menu", kSettle);
  player.ReadOnTo(kBuildMenu);
  EXPECT_TRUE(player.IsOnTop(kBuildMenu)) << player.Describe();
}

}  // namespace
}  // namespace game
