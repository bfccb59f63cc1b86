// Presses that go on after a talk over the store has closed.
#include <gtest/gtest.h>

#include "game/core/app_data.h"
#include "game/core/screen_bridge.h"
#include "tests/play/new_player.h"

namespace game {
namespace {

using play::NewPlayer;

constexpr int kTalk = 61;
constexpr int kPresses = 12;
constexpr int kFramesBetweenPresses = 5;  // with the press's own, 0.3 s: a player hurrying on
constexpr int kRest = 30;
constexpr const char* kShopWindow = "SubFormTenantInfoSub";

enum class Hand { Mouse, Keyboard };

class StrayPressTest : public testing::TestWithParam<Hand> {
 protected:
  // The middle of the view, where the store has a shop.
  NewPlayer::Point Middle() const { return {player_.Size().x / 2, player_.Size().y * 0.45f}; }

  void PressOn() {
    if (GetParam() == Hand::Mouse) {
      const NewPlayer::Point middle = Middle();
      player_.QuickClick(middle.x, middle.y);
    } else {
      player_.Press(platform::Key::Return);
    }
  }

  NewPlayer player_{{.width = 1600, .height = 900}};
};

TEST_P(StrayPressTest, PressesThroughATalkOpenNoShopUntilTheHandHasRested) {
  player_.StartNewGame("Hurry");
  player_.Tap(Middle());  // the shop is chosen, and the key's cursor lies on it
  ASSERT_FALSE(player_.IsOpen(kShopWindow));
  const int64_t points = AppData::GetInstance().GetDPoint();

  MainScreen::ShowTalk(kTalk);
  player_.WaitForTopScreen("SubFormTalkSub");
  for (int press = 0; press < kPresses; ++press) {
    PressOn();
    player_.Run(kFramesBetweenPresses);
  }
  player_.Run(kRest);
  EXPECT_TRUE(player_.IsOnTop("SelectForm")) << player_.Describe();
  EXPECT_EQ(AppData::GetInstance().GetDPoint(), points);

  PressOn();
  PressOn();
  player_.Run(kRest);
  EXPECT_TRUE(player_.IsOnTop(kShopWindow)) << "a rested hand opens the shop";
}

INSTANTIATE_TEST_SUITE_P(Hands, StrayPressTest, testing::Values(Hand::Mouse, Hand::Keyboard));

}  // namespace
}  // namespace game
