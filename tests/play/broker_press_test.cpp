// Presses that go on from the broker's talk into his list, and from a row of the list into the
// purchase window, whose Buy spends hearts at once.
#include <gtest/gtest.h>

#include "game/core/app_data.h"
#include "game/core/data/chip_model_data.h"
#include "game/core/data/data.h"
#include "game/core/data/event_data.h"
#include "game/core/data/menu_data.h"
#include "game/store/script_event.h"
#include "game/store/shortcuts.h"
#include "res/models.h"
#include "tests/play/new_player.h"

namespace game {
namespace {

using play::kDoubleTapGap;
using play::NewPlayer;

constexpr int kBrokerCalls = 72;  // the event in which the broker calls first and opens his list
constexpr const char* kShop = "SubFormMerchantShopSub";
constexpr const char* kPurchase = "SubFormTenantBuySub";
constexpr const char* kBuy = "購入";
constexpr int kMostClicks = 60;
constexpr int kSecondClickFrames[] = {kDoubleTapGap, 9};  // after the first: 0.1 s and 0.3 s

int Hearts() { return AppData::GetInstance().GetHeart(); }

class BrokerPressTest : public testing::Test {
 protected:
  // The broker's first call, read through once to learn where his first row lies.
  void SetUp() override {
    player_.StartNewGame("Hurry");
    ScriptEvent::ExecEvent(kBrokerCalls);
    player_.ReadOnTo(kShop);
    const std::optional<NewPlayer::Point> row =
        player_.FindText(Data::chipModelData()[MODEL::BARBER].name_);
    ASSERT_TRUE(row) << player_.Describe();
    row_ = *row;
    player_.Escape();
    player_.ReadOnTo();
  }

  // The broker calls again, and the player double-clicks on through his talk where the row will
  // be, until the list comes up under the pointer.
  void ClickThroughHisTalk() {
    Store().menu_find[MenuData::ID_MERCHANT] = false;
    ScriptEvent::ExecuteScript(Data::eventData().Find(kBrokerCalls)->execsScript_, String(), {});
    for (int click = 0; click < kMostClicks && !player_.IsOnTop(kShop); ++click) {
      player_.QuickClick(row_.x, row_.y);
      player_.Run(kDoubleTapGap);
    }
    ASSERT_TRUE(player_.IsOnTop(kShop)) << player_.Describe();
  }

  void ClickRow() { player_.QuickClick(row_.x, row_.y); }

  NewPlayer player_{{.width = 1024, .height = 768}};
  NewPlayer::Point row_;
};

TEST_F(BrokerPressTest, TheClicksThatEndHisTalkChooseNoRowButALaterClickDoes) {
  // After the list came up, which is already a few frames after the click that ended the talk.
  constexpr int kNextClickFrames[] = {kDoubleTapGap, 2 * kDoubleTapGap};
  for (const int frames : kNextClickFrames) {
    SCOPED_TRACE(frames);
    ClickThroughHisTalk();
    player_.Run(frames);
    ClickRow();
    player_.Run(play::kPauseBeforeAClick);
    EXPECT_FALSE(player_.IsOpen(kPurchase)) << player_.Describe();
    player_.Escape();
    player_.ReadOnTo();
  }

  ClickThroughHisTalk();
  player_.Run(play::kPauseBeforeAClick);
  ClickRow();
  player_.Run(play::kPauseBeforeAClick);
  EXPECT_TRUE(player_.IsOnTop(kPurchase)) << "a deliberate click chooses the row";
}

// The second click of a double click on the row comes down where the row was, on the purchase
// window as it comes up: it buys nothing there. A click on Buy itself, however soon, pays, as the
// window has no question.
TEST_F(BrokerPressTest, TheSecondClickOfADoubleClickOnARowBuysNothingButBuyPays) {
  constexpr int kFramesToBuy = 9;  // after the row's click: 0.3 s
  ClickThroughHisTalk();
  player_.Run(play::kPauseBeforeAClick);
  ClickRow();
  player_.RunUntil([&] { return player_.Shows(kBuy); }, "the purchase window");
  const NewPlayer::Point buy = *player_.FindText(kBuy);
  player_.Escape();
  ASSERT_TRUE(player_.IsOnTop(kShop)) << player_.Describe();

  const int hearts = Hearts();
  for (const int frames : kSecondClickFrames) {
    SCOPED_TRACE(frames);
    player_.Run(play::kPauseBeforeAClick);
    ClickRow();
    player_.Run(frames);
    ClickRow();
    player_.Run(play::kPauseBeforeAClick);
    EXPECT_EQ(Hearts(), hearts);
    ASSERT_TRUE(player_.IsOnTop(kPurchase)) << player_.Describe();
    player_.Escape();
  }

  player_.Run(play::kPauseBeforeAClick);
  ClickRow();
  player_.Run(kFramesToBuy);
  player_.QuickClick(buy.x, buy.y);
  player_.Run(play::kPauseBeforeAClick);
  EXPECT_LT(Hearts(), hearts) << player_.Describe();
}

}  // namespace
}  // namespace game
