/*
 * Drives the sale and prize screens of a running game through real taps and key presses, and
 * checks what they do to the store's balances, state and event counters. Most tests push a screen
 * over SelectForm, let it settle, act on it, and wait until SelectForm is on top again before
 * reading the global App() and Store(). Expected values are mostly differences against a reading
 * taken earlier, since those globals carry over between the cases of one test.
 */
#include <gtest/gtest.h>

#include "game/core/data/all_data.h"
#include "game/screens/main/select_form.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/screen_makers.h"
#include "game/screens/sales/prize_text.h"
#include "game/screens/sales/sub_form_event_window.h"
#include "game/screens/sales/sub_form_sale_ranking2_sub.h"
#include "game/store/shortcuts.h"
#include "game/store/tenant_data.h"
#include "tests/play/store_driver.h"

namespace game {
namespace {

using Keyboard = platform::Key;

// Money, hearts, D-points, and this month's other income, other expenses and hearts.
using Purse = std::array<int64_t, 6>;

// The last three values come from the current month's slot, so two purses can be compared only if
// the calendar month has not changed between them.
Purse CountPurse() {
  const int month = Calendar().GetMonth();
  const auto& other = Store().player_income[PlayerData::THIS_YEAR][PlayerData::REPORT_ELSE][month];
  return {App().GetMoney(),           App().GetHeart(),
          App().GetDPoint(),          other[PlayerData::INCOME],
          other[PlayerData::EXPENSE], Store().depart_month_heartGet[month]};
}

class SalesTest : public testing::Test {
 protected:
  static constexpr int kSettle = 15;
  static constexpr int kSale = 2;  // reaches all nine cells

  // Input sent before the settling frames have run could reach a screen that is still opening.
  void Open(const FormPtr& screen) {
    MainScreen::Push(screen);
    game_.Run(kSettle);
  }

  // What changes when the player hammers both the button and the key until the screen is gone.
  Purse GainFrom(const FormPtr& screen) {
    // The reading is repeated after opening, because showing a screen must not pay anything; only
    // the player's presses may.
    const Purse before = CountPurse();
    Open(screen);
    EXPECT_EQ(CountPurse(), before);
    game_.Press(Keyboard::Down);  // shows the key focus, so that one press is delivered twice
    // The bound turns a screen that never closes into a failed expectation instead of an endless
    // loop.
    for (int press = 0; press < 20 && !game_.IsOnTop("SelectForm"); ++press) {
      game_.Press(Keyboard::Return);
    }
    EXPECT_TRUE(game_.IsOnTop("SelectForm"));
    Purse gain = CountPurse();
    // Subtracts in place, after minus before: a purse that goes from 1000 to 950 in money gives
    // -50.
    std::ranges::transform(gain, before, gain.begin(), std::minus());
    return gain;
  }

  void TapSale() {
    game_.Click(120, 130);
    game_.Run(kSettle);
  }

  // Brings a sale battle with the given gauge to its result. The gauge has to be set before time
  // is skipped, since the battle screen opens by itself as the days pass. The callers then read
  // the result's text and tap on to SelectForm.
  void HoldBattle(int gauge) {
    Store().depart_lv = 1;
    Store().saleBattleGauge_value = gauge;
    game_.SkipToEveOf(8);
    game_.WaitForScreen("SubFormSaleBattleResultSub");
    game_.TapUntil("SubFormSaleBattleResultSub");
    game_.Run(kSettle);
    game_.Click(120, 160);
  }

  // The count runs on through a game, so a test with several cases must compare it with an earlier
  // reading.
  static int Runs(int event) { return Data::eventData()[event].execNum(); }

  // The fixture is built anew for each test, and this driver with it.
  play::StoreDriver game_;
};

TEST_F(SalesTest, ARewardIsPaidAndBookedOnce) {
  // Money also shows up as this month's other income and hearts in the month's heart count, while
  // D-points touch nothing but their own balance.
  EXPECT_EQ(GainFrom(Screens::Reward(Prize::REWARD_MONEY, 12345)),
            (Purse{12345, 0, 0, 12345, 0, 0}));
  EXPECT_EQ(GainFrom(Screens::Reward(Prize::REWARD_HEART, 5)), (Purse{0, 5, 0, 0, 0, 5}));
  EXPECT_EQ(GainFrom(Screens::Reward(Prize::REWARD_DPOINT, 7)), (Purse{0, 0, 7, 0, 0, 0}));
}

TEST_F(SalesTest, TheRewardWindowTakesTapsOnlyOnceItsTextIsShown) {
  const auto hasTapRegion = [] {
    return GameView::GetInstance().GetComponent(Key::STATE::KEYCLICK, Key::Value(Key::_0)) !=
           nullptr;
  };
  const auto window = std::static_pointer_cast<SubFormEx>(Screens::Reward(Prize::REWARD_MONEY, 5));
  MainScreen::Push(window);
  int typingFrames = 0;
  // A frame runs before the first question, and the tap region is checked only on frames that end
  // with the text still typing.
  for (game_.Run(1); window->IsTyping(); game_.Run(1)) {
    ++typingFrames;
    EXPECT_FALSE(hasTapRegion()) << "frame " << typingFrames;
  }
  // Without this, a text that appeared at once would skip the loop and leave the check inside it
  // untested.
  EXPECT_GT(typingFrames, 0);
  // The region may appear one frame after the typing ends.
  game_.Run(1);
  EXPECT_TRUE(hasTapRegion());
}

TEST_F(SalesTest, AMessageSettlesItsAmountOnceAndWithoutOneNothing) {
  const std::pair<int, Purse> cases[] = {
      {EventMsgData::ID_PLUS_MONEY, {50, 0, 0, 50, 0, 0}},
      {EventMsgData::ID_MINUS_MONEY, {-50, 0, 0, 0, 50, 0}},
      {EventMsgData::ID_GET_HEART, {0, 50, 0, 0, 0, 50}},
      {EventMsgData::ID_GET_DPOINT, {0, 0, 50, 0, 0, 0}},
  };
  for (const auto& [id, gain] : cases) {
    // The debt is recorded once for three windows: the text-only one must leave it standing, the
    // first with an amount collects it, and the second finds nothing left.
    Store().OweMessageAmount(id, 50);
    EXPECT_EQ(GainFrom(Screens::EventMessage(id, "50")), Purse{})
        << id << ": a text hands over none";
    EXPECT_EQ(GainFrom(Screens::EventMessageWithAmount(id, 50)), gain) << id;
    EXPECT_EQ(GainFrom(Screens::EventMessageWithAmount(id, 50)), Purse{}) << id << ": settled";
  }
}

// Only a kind with a value opens the prize's window, and only neither runs the consolation.
TEST_F(SalesTest, TheRankingBannerHandsOverOnlyAWholePrize) {
  constexpr int kAmount = 300;
  const struct {
    Prize prize;
    int64_t money;
    int consolations;
  } cases[] = {
      {{Prize::REWARD_MONEY, kAmount}, kAmount, 0},
      {{Prize::REWARD_MONEY, Prize::kNoValue}, 0, 0},
      {{Prize::NONE, kAmount}, 0, 0},
      {{}, 0, 1},
  };
  Store().now_departRank = 50;
  for (const auto& [prize, money, consolations] : cases) {
    SCOPED_TRACE(testing::Message() << prize.type << " " << prize.value);
    // Both baselines are read anew for each case, or the 300 paid in the first would count in the
    // second.
    const int64_t moneyBefore = App().GetMoney();
    const int runsBefore = Runs(EventData::EVENT_SALE_RANKING_LESS_THAN_100);
    Open(std::make_shared<SubFormSaleRanking2Sub>(prize));
    game_.TapUntil("SelectForm");
    EXPECT_EQ(App().GetMoney() - moneyBefore, money);
    EXPECT_EQ(Runs(EventData::EVENT_SALE_RANKING_LESS_THAN_100) - runsBefore, consolations);
  }
}

TEST_F(SalesTest, ThePlainWindowClosesOnATap) {
  Open(std::make_shared<SubFormEventWindow>(SubFormEventWindow::EVENT_WINDOW_ID::SAD, "Oh dear"));
  EXPECT_TRUE(game_.Shows("Oh dear"));
  game_.Click(20, 60);
  game_.WaitForTopScreen("SelectForm", kSettle);
}

TEST_F(SalesTest, ASaleIsPickedStartedAndPlaced) {
  Store().saleType_num[kSale] = 1;
  Open(Screens::SaleEventPicker());
  game_.Click("次へ");
  game_.Run(kSettle);
  TapSale();
  ASSERT_TRUE(game_.IsOnTop("SubFormEventSub"));
  // The picker is still on top after the first tap, so the sale needs a second one before it can
  // be started.
  TapSale();
  game_.Click("開催する");
  game_.WaitForTopScreen("SelectForm");
  EXPECT_EQ(MainScreen::State(), MainState::EVENT);
  EXPECT_EQ(App().frmSelect().saleId_, kSale);
  // Starting the sale does not use up the ticket; placing it does, which the count of 0 further
  // down shows.
  EXPECT_EQ(Store().saleType_num[kSale], 1);

  game_.Run(kSettle);
  for (int tap = 0; tap < 2; ++tap) {  // the first moves the cursor to the drinks machine
    game_.Click(138, 190);
    game_.Run(kSettle);
  }
  EXPECT_EQ(Store().saleType_num[kSale], 0);
  // Rules out a sale that reached no tenant, for which the gauge check below would hold as 0 == 0.
  // With 3 tenants on sale the gauge must be 30.
  EXPECT_GT(Store().GetTotalTenantOnSale(), 0);
  EXPECT_EQ(Store().saleBattleGauge_value, 10 * Store().GetTotalTenantOnSale());
}

TEST_F(SalesTest, TheKeysAloneStartASale) {
  // Every sale gets a ticket, so the test does not depend on which one the key focus lands on.
  Store().saleType_num.Fill(1);
  Open(Screens::SaleEventPicker());
  game_.Press(Keyboard::Right);
  for (int press = 0; press < 5 && MainScreen::State() != MainState::EVENT; ++press) {
    game_.Run(kSettle);
    ASSERT_LE(game_.Screens().size(), 3u);  // the details open once
    game_.Press(Keyboard::Return);
    game_.Run(kSettle);
  }
  EXPECT_TRUE(game_.IsOnTop("SelectForm"));
  EXPECT_EQ(MainScreen::State(), MainState::EVENT);
}

// Sets no ticket count itself and so relies on the store starting without any.
TEST_F(SalesTest, WithoutATicketNothingStartsAndBackLeadsToTheMenu) {
  Open(Screens::SaleEventPicker());
  TapSale();
  game_.Click("次へ");
  game_.Click("開催する");
  game_.WaitForTopScreen("SubFormTalkSub");
  game_.TapUntil("SubFormEvent2Sub");
  EXPECT_EQ(Runs(EventData::EVENT_NOT_ENOUGH_EVENT_BOX), 1);
  game_.Run(kSettle);
  game_.Press(Keyboard::Escape);
  game_.WaitForTopScreen("SubFormEventSub");
  // Each Escape closes one level, details then picker, and the screen that comes back gets time to
  // settle before the next press.
  game_.Run(kSettle);
  game_.Press(Keyboard::Escape);
  game_.WaitForTopScreen("SubFormMenuActionSub");
  EXPECT_EQ(App().frmSelect().saleId_, SelectForm::kNoSale);
}

TEST_F(SalesTest, AFullGaugeWinsTheBattle) {
  HoldBattle(100);
  game_.WaitForText("1ヵ月間の来店数に期待できそう", 3);
  game_.TapUntil("SelectForm");
  EXPECT_TRUE(Store().saleBattleResult);
  // The battle uses the gauge up, whereas the result stays readable in saleBattleResult.
  EXPECT_EQ(Store().saleBattleGauge_value, 0);
  EXPECT_EQ(Runs(EventData::EVENT_PRESALE_SUCCESS), 1);
}

// Together with the full gauge above, this pins the winning threshold: 100 wins and 99 does not.
TEST_F(SalesTest, OnePointLessLosesIt) {
  HoldBattle(99);
  EXPECT_TRUE(game_.Shows("期待薄"));
  game_.TapUntil("SelectForm");
  EXPECT_FALSE(Store().saleBattleResult);
  EXPECT_EQ(Runs(EventData::EVENT_PRESALE_FAIL), 1);
}

}  // namespace
}  // namespace game
