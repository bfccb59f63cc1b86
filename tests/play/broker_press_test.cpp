// Presses that go on from the broker's talk into his list, and from a row of the list into the
// purchase window, whose Buy spends hearts at once; and a player who reads on through his call at
// a steady pace, clicking a few times past its end.
#include <gtest/gtest.h>

#include "game/core/app_data.h"
#include "game/core/data/chip_model_data.h"
#include "game/core/data/data.h"
#include "game/core/data/event_data.h"
#include "game/core/data/menu_data.h"
#include "game/store/script_event.h"
#include "game/store/shortcuts.h"
#include "res/models.h"
#include "tests/play/asked_events.h"
#include "tests/play/new_player.h"
#include "tests/play/window_names.h"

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

  // He calls as the game has him call, in the store's own step, and his talk waits to be read.
  void HaveHimCall() {
    Store().menu_find[MenuData::ID_MERCHANT] = false;
    play::AskForAnEventLineInTheNextStep(kBrokerCalls, 0);
    player_.WaitForTopScreen(play::windows::kTalkWindow);
    player_.SeeTheWindowOnTop();
  }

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

// The player clicks on through his talk where the first row of his list will be, at a steady pace,
// and goes on a few clicks past the talk's end, into the hearts that he gives and his list. None
// of those clicks chooses a row or opens a shop of the store; once the hand has rested, one does.
struct ReadingOn {
  const char* what;
  int framesBetweenClicks;  // after each quick click's own frames
  // His two lines and the hearts' message take four; the rest go on past them for a shorter while
  // than a hand that clicks on needs to see what came.
  int clicks;
};

class ReadingOnTest : public BrokerPressTest, public testing::WithParamInterface<ReadingOn> {};

TEST_P(ReadingOnTest, NoClickOfTheRunChoosesARow) {
  HaveHimCall();
  for (int click = 0; click < GetParam().clicks; ++click) {
    ClickRow();
    player_.Run(GetParam().framesBetweenClicks);
  }
  player_.Run(play::kPauseBeforeAClick);
  EXPECT_FALSE(player_.IsOpen(kPurchase)) << player_.Describe();
  EXPECT_FALSE(player_.IsOpen(play::windows::kShopWindow)) << player_.Describe();

  player_.ReadOnTo(kShop);
  ClickRow();
  player_.Run(play::kPauseBeforeAClick);
  EXPECT_TRUE(player_.IsOnTop(kPurchase)) << "a rested hand chooses the row\n"
                                          << player_.Describe();
}

INSTANTIATE_TEST_SUITE_P(Paces, ReadingOnTest,
                         testing::Values(ReadingOn{"EveryFifthOfASecond", 2, 14},
                                         ReadingOn{"EveryQuarterOfASecond", 4, 12},
                                         ReadingOn{"EveryHalfASecond", 12, 10}),
                         [](const testing::TestParamInfo<ReadingOn>& info) {
                           return info.param.what;
                         });

// A hand that never rests, clicking on at the row long after his talk has gone, as a player does
// who thinks that the window does not answer: the windows that came hear it once they have been up
// a while.
TEST_F(BrokerPressTest, AHandThatNeverRestsIsHeardOnceTheWindowsHaveBeenUpAWhile) {
  constexpr int kFramesBetweenClicks = 12;  // after each quick click's own frames: half a second
  constexpr int kClicksForAPlayersPatience = 20;
  HaveHimCall();
  for (int click = 0; click < kClicksForAPlayersPatience && !player_.IsOpen(kPurchase); ++click) {
    ClickRow();
    player_.Run(kFramesBetweenClicks);
  }
  EXPECT_TRUE(player_.IsOnTop(kPurchase)) << player_.Describe();
  EXPECT_FALSE(player_.IsOpen(play::windows::kShopWindow)) << player_.Describe();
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
