// Presses that go on after a talk over the store has closed, and a way back pressed as a window
// comes up.
#include <gtest/gtest.h>

#include "game/core/app_data.h"
#include "game/core/screen_bridge.h"
#include "game/screens/runtime/screen_makers.h"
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

// A window that an event opens is set up only in the frame after, and one whose way back a player
// presses in that frame must close, not let the press through to the store, which would ask to
// quit.
TEST(BackPressTest, EscapeAsAWindowComesUpClosesThatWindow) {
  struct Case {
    const char* screen;
    FormPtr (*make)();
  };
  const Case cases[] = {
      {"SubFormCustomerListSub", [] { return Screens::CustomerList(); }},
      {"SubFormQuestionnaireSub", [] { return Screens::Requests(); }},
      {"SubFormMerchantShopSub", [] { return Screens::MerchantShop(); }},
  };
  NewPlayer player({.width = 1600, .height = 900});
  player.StartNewGame("Hurry");
  for (const Case& each : cases) {
    SCOPED_TRACE(each.screen);
    MainScreen::Push(each.make());  // the first time, with the talk it may bring
    player.ReadOnTo(each.screen);
    player.Escape();
    player.ReadOnTo();

    MainScreen::Push(each.make());
    player.Press(platform::Key::Escape);
    player.Run(kRest);
    EXPECT_FALSE(player.IsOpen(each.screen)) << player.Describe();
  }
}

}  // namespace
}  // namespace game
