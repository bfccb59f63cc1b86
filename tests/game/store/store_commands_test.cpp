// The player's actions, sent straight to the store with no screen: what each takes, what it
// books, what it changes in the store and its building, and why it refuses.

#include "game/store/store_commands.h"

#include <algorithm>

#include "game/building/tenant.h"
#include "game/building/tenant_map.h"
#include "game/core/data/chip_model_data.h"
#include "game/core/data/clerk_data.h"
#include "game/core/data/data.h"
#include "game/core/data/event_data.h"
#include "game/core/data/event_msg_data.h"
#include "game/core/data/gorrax_shop_data.h"
#include "game/core/data/menu_data.h"
#include "game/core/data/popup_data.h"
#include "game/core/data/questionnaire_data.h"
#include "game/core/data/service_data.h"
#include "game/core/data/sp_floor_data.h"
#include "game/core/data/talk_data.h"
#include "game/core/data/tenant_bonus_data.h"
#include "game/core/data/vip_data.h"
#include "game/store/cells.h"
#include "game/store/define.h"
#include "game/store/placement.h"
#include "game/store/questionnaire_manager.h"
#include "game/store/service_development.h"
#include "game/store/shortcuts.h"
#include "game/store/tenant_data.h"
#include "tests/support/rules/rules_fixture.h"
#include "tests/support/rules/shipped_content.h"
#include "tests/support/rules/stand_in_screens.h"

namespace game {
namespace {

using namespace test;
using Currency = Price::Currency;

// The price that many cases put on a record. A test then holds kPrice - 1, which is 499, to see a
// refusal, and exactly 500 to see the purchase go through and leave 0.
constexpr int kPrice = 500;
constexpr int kAmple = 10 * kPrice;  // under every currency's cap

// Reads one of the three balances as a 64-bit number, so that a loop can treat the currencies
// alike. The return after the switch serves a value outside the enumerators.
int64_t Balance(Currency currency) {
  switch (currency) {
    case Currency::MONEY:
      return App().GetMoney();
    case Currency::HEARTS:
      return App().GetHeart();
    case Currency::D_POINTS:
      return App().GetDPoint();
  }
  return 0;
}

// Reaches the wanted balance through the game's own add and subtract calls, by the difference from
// what is held. Money takes a signed change, while hearts and D-points have separate calls for a
// loss: going from 5000 hearts to 499 gives a change of -4501 and so SubHeart(4501).
void SetBalance(Currency currency, int amount) {
  const int change = amount - static_cast<int>(Balance(currency));
  switch (currency) {
    case Currency::MONEY:
      App().AddMoney(change);
      break;
    case Currency::HEARTS:
      change < 0 ? App().SubHeart(-change) : App().AddHeart(change);
      break;
    case Currency::D_POINTS:
      change < 0 ? App().SubDPoint(-change) : App().AddDPoint(change);
      break;
  }
  // Catches an amount that a cap has cut short. A fatal assertion leaves just this helper: the
  // calling test is marked as failed but still runs on.
  ASSERT_EQ(Balance(currency), amount);
}

// With these figures the first step from a new store costs 1000 and the second 1100, so two steps
// cost 2100.
constexpr int kMainCost = 1000;
constexpr int kAddition = 100;

// Every way of growing costs the same, so that a case shows only how the steps add up.
void PriceEveryWayOfExpansion() {
  // The loop variable is a reference, so the prices are written into the shared records and hold
  // for the pricing and ordering calls that follow.
  for (GorraxShopData& offer : Data::gorraxShopData()) {
    offer.mainCost_ = kMainCost;
    offer.addition_ = kAddition;
  }
}

// Reads the running month of this year's accounts. The tests here do not step the calendar, so a
// reading before a command and one after it look at the same entry. Tests that compare with a bare
// price also count on the category starting the test at 0.
int ExpensesThisMonth(int category) {
  const int month = Calendar().GetMonth();
  return Store().player_income[PlayerData::THIS_YEAR][category][month][PlayerData::EXPENSE];
}

// Base for the tests of single commands. A test sets prices directly in the data records and
// balances through SetBalance, gives the command, then reads the store, the accounts and the
// recorded screen calls.
class StoreCommandsTest : public RulesTest {
 protected:
  // Builds a bakery and does not look one up, so a test calls this once and keeps the reference.
  // The record belongs to the shop's origin cell, and the reference is good while that shop
  // stands.
  static TenantData& Shop() { return *BuildShop(kBakery, 12, OFF_GFLOOR).tenantData; }
};

// A guest's gift is priced in each currency by the guest's record.
TEST_F(StoreCommandsTest, APriceIsTakenWhenTheBalanceCoversItAndOnlyMoneyIsBooked) {
  VipData& guest = Data::vipData()[0];
  guest.require_money_ = kPrice;
  guest.require_heart_ = kPrice;
  guest.require_dPoint_ = kPrice;
  struct Case {
    Currency currency;
    Refusal shortage;
  };
  const Case cases[] = {
      {Currency::MONEY, Refusal::NOT_ENOUGH_MONEY},
      {Currency::HEARTS, Refusal::NOT_ENOUGH_HEARTS},
      {Currency::D_POINTS, Refusal::NOT_ENOUGH_D_POINTS},
  };
  for (const Case& c : cases) {
    const Currency currency = c.currency;
    // Hearts and D-points have no entry in the money accounts, so their purchases must leave the
    // month's expenses as they were.
    const bool booked = currency == Currency::MONEY;
    // Read anew in each round, because the money case comes first and raises this entry by 500 for
    // the rounds after it.
    const int expensesBefore = ExpensesThisMonth(PlayerData::REPORT_ELSE);

    // One short of the price is the nearest balance that must be refused. The refusal has to leave
    // both the balance and the accounts untouched.
    SetBalance(currency, kPrice - 1);
    const CommandResult refused = StoreCommands::GiveGuestGift(guest, currency);
    EXPECT_FALSE(refused.WasDone());
    EXPECT_EQ(refused.Why(), c.shortage);
    EXPECT_EQ(Balance(currency), kPrice - 1);
    EXPECT_EQ(ExpensesThisMonth(PlayerData::REPORT_ELSE), expensesBefore);

    // Exactly the price must be enough: a check that asked for more than the price would fail
    // here.
    SetBalance(currency, kPrice);
    EXPECT_TRUE(StoreCommands::GiveGuestGift(guest, currency).WasDone());
    EXPECT_EQ(Balance(currency), 0);
    EXPECT_EQ(ExpensesThisMonth(PlayerData::REPORT_ELSE), expensesBefore + (booked ? kPrice : 0));
  }
}

// Each shortage runs its own staff event, while a refusal at the top level and a command that was
// done run none.
TEST_F(StoreCommandsTest, ARefusalHasTheStaffSayWhyAndATopLevelIsOnlyLogged) {
  const struct {
    Refusal why;
    int event;
  } explained[] = {
      {Refusal::NOT_ENOUGH_MONEY, EventData::EVENT_NOT_ENOUGH_MONEY},
      {Refusal::NOT_ENOUGH_HEARTS, EventData::EVENT_NOT_ENOUGH_HEART},
      {Refusal::NOT_ENOUGH_D_POINTS, EventData::EVENT_NOT_ENOUGH_DPOINT},
  };
  // Looks the event up by its id and uses the result at once, so the three ids in the table above
  // must be present in the event data.
  const auto ran = [](int event) { return Data::eventData().Find(event)->isExecuted(); };
  // Counts over the whole event table, so that an event run by mistake shows up even though no
  // case names it.
  const auto countRun = [] {
    int run = 0;
    for (const EventData& event : Data::eventData()) run += event.isExecuted() ? 1 : 0;
    return run;
  };
  const int runBefore = countRun();
  for (const auto& [why, event] : explained) {
    // The event must not have run yet, or the check after the call would pass without the call
    // having done anything.
    ASSERT_FALSE(ran(event));
    CommandResult::Refused(why).ExplainRefusal();
    EXPECT_TRUE(ran(event));
  }

  CommandResult::Refused(Refusal::AT_TOP_LEVEL).ExplainRefusal();
  CommandResult::Done().ExplainRefusal();
  // Exactly three more events have run than at the start: one for each shortage and none for the
  // last two calls. std::ssize gives the count as a signed number, to match the int it is added
  // to.
  EXPECT_EQ(countRun(), runBefore + std::ssize(explained));
}

// Copies are owed from the purchase until the notice of the gain closes, so that the notice tells
// of the model as the store knew it; each owed gain is then handed over once, the oldest first.
TEST_F(StoreCommandsTest, BoughtShopCopiesAreOwedUntilTheirNoticeCloses) {
  // A reference to the shared record, so additionBuildTotal below shows the count as it stands at
  // each check, while `before` keeps the starting figure.
  ChipModelData& grocer = Data::chipModelData()[kGrocer];
  grocer.buy_price_ = kPrice;
  Store().chipModel_find[kGrocer] = true;
  const int before = grocer.additionBuildTotal;
  const int twoCopies = 2 * kPrice;
  ASSERT_EQ(StoreCommands::ShopCopiesPrice(kGrocer, 2), twoCopies);

  SetBalance(Currency::HEARTS, twoCopies - 1);
  EXPECT_EQ(StoreCommands::BuyShopCopies(kGrocer, 2).Why(), Refusal::NOT_ENOUGH_HEARTS);
  // A handover with nothing waiting must do nothing. Here it also shows that the refused purchase
  // left no copies owed.
  Store().HandOverTenantCopies(kGrocer);
  EXPECT_EQ(grocer.additionBuildTotal, before) << "nothing was owed";

  SetBalance(Currency::HEARTS, kAmple);
  // One more than the model still allows. The limit and the empty order are each refused with
  // their own reason, and the hearts are checked once after both.
  const int beyondTheLimit = grocer.GetBuyableNum() + 1;
  EXPECT_EQ(StoreCommands::BuyShopCopies(kGrocer, beyondTheLimit).Why(), Refusal::BUILD_LIMIT);
  EXPECT_EQ(StoreCommands::BuyShopCopies(kGrocer, 0).Why(), Refusal::NOTHING_ORDERED);
  EXPECT_EQ(App().GetHeart(), kAmple);

  SetBalance(Currency::HEARTS, twoCopies);
  EXPECT_TRUE(StoreCommands::BuyShopCopies(kGrocer, 2).WasDone());
  EXPECT_EQ(App().GetHeart(), 0);
  EXPECT_EQ(grocer.additionBuildTotal, before);
  // A second gain, of a different size, waits behind the two copies just bought. The totals then
  // show the order: before + 2 and then before + 3 is oldest first, while newest first would give
  // before + 1 at the first handover.
  Store().OweTenantCopies(kGrocer, 1);

  Store().HandOverTenantCopies(kGrocer);
  EXPECT_EQ(grocer.additionBuildTotal, before + 2);
  Store().HandOverTenantCopies(kGrocer);
  EXPECT_EQ(grocer.additionBuildTotal, before + 3);
  // Both gains are used up, so a third notice that closes adds nothing.
  Store().HandOverTenantCopies(kGrocer);
  EXPECT_EQ(grocer.additionBuildTotal, before + 3);
}

TEST_F(StoreCommandsTest, ARequestThatPaysInAShopOwesItAndTellsItsNotice) {
  QuestionnaireData& request = Data::questionnaireData()[0];
  request.reward_type_ = QuestionnaireData::REWARD_TYPE_NEWTENANT;
  request.rewardId_ = kRadioShop;
  // Cleared first, so that finding the model known at the end can be put down to the handover.
  Store().chipModel_find[kRadioShop] = false;

  // The request is named by its id, so the reward set above has to be in the shared record and not
  // in a copy.
  QuestionnaireManager::GetInstance().GetCompleteReward(request.id_);
  // Compares the whole list of recorded calls, so the notice must be the one screen call that the
  // reward makes.
  EXPECT_EQ(StandIns().calls,
            std::vector<std::string>{"TenantGained " + std::to_string(kRadioShop)});
  EXPECT_FALSE(Store().chipModel_find[kRadioShop]) << "the notice has not closed";

  Store().HandOverTenantCopies(kRadioShop);
  EXPECT_TRUE(Store().chipModel_find[kRadioShop]);
}

// Unlike shop copies, a book is known as soon as the purchase is done, with no notice to wait for.
TEST_F(StoreCommandsTest, ABoughtFloorBookIsKnownAndBookedAsAnExpense) {
  SpFloorData& book = Data::spFloorData()[0];
  book.buy_price_ = kPrice;
  // The flag is cleared so that the refused purchase can be seen to leave the book unknown and the
  // paid one to make it known.
  Store().spFloor_numFind[book.id_] = false;

  SetBalance(Currency::MONEY, kPrice - 1);
  EXPECT_EQ(StoreCommands::BuyFloorBook(book).Why(), Refusal::NOT_ENOUGH_MONEY);
  EXPECT_FALSE(Store().spFloor_numFind[book.id_]);

  SetBalance(Currency::MONEY, kPrice);
  EXPECT_TRUE(StoreCommands::BuyFloorBook(book).WasDone());
  EXPECT_TRUE(Store().spFloor_numFind[book.id_]);
  EXPECT_EQ(App().GetMoney(), 0);
  EXPECT_EQ(ExpensesThisMonth(PlayerData::REPORT_ELSE), kPrice);
}

// Each step of a kind costs its record's addition more than the one before, counted from the size
// of a new store; a width is counted in pairs of blocks.
TEST_F(StoreCommandsTest, AnExpansionIsPricedStepByStepFromANewStoresSize) {
  PriceEveryWayOfExpansion();
  struct Case {
    int kind;
    int floors;  // the store's size above ground before the order
    int units;
    int price;
  };
  // The third row shows that the size before the order counts: ten floors are five steps past a
  // new store, so one more floor costs 1000 + 5 * 100 = 1500. No units cost nothing, and two units
  // from a new store cost 1000 + 1100 = 2100 in each kind.
  const Case cases[] = {
      {GorraxShopData::ID_EXPAND_GROUND, Define::FIRST_FNUM, 0, 0},
      {GorraxShopData::ID_EXPAND_GROUND, Define::FIRST_FNUM, 2, 2 * kMainCost + kAddition},
      {GorraxShopData::ID_EXPAND_GROUND, 10, 1, kMainCost + 5 * kAddition},
      {GorraxShopData::ID_EXPAND_HOUSENUMBER, Define::FIRST_FNUM, 2, 2 * kMainCost + kAddition},
      {GorraxShopData::ID_EXPAND_UNDERGROUND, Define::FIRST_FNUM, 2, 2 * kMainCost + kAddition},
  };
  for (const Case& c : cases) {
    // The floor count is a static member, so it is set on the class. Just the height changes from
    // row to row, and the other two kinds are priced from the size that the fixture gives.
    PlayerData::now_FNum = c.floors;
    EXPECT_EQ(StoreCommands::ExpansionPrice(c.kind, c.units), c.price)
        << "kind " << c.kind << " from " << c.floors << " floors";
  }
  // Put back after the row with ten floors, which would otherwise raise the price of the floors in
  // the combined order.
  PlayerData::now_FNum = Define::FIRST_FNUM;
  const ExpansionUnits order{2, 2, 2};
  // The kinds are priced apart and then summed: 3 * 2100 = 6300. Steps of one kind do not make
  // another kind dearer.
  EXPECT_EQ(StoreCommands::ExpansionPrice(order), 3 * (2 * kMainCost + kAddition));
}

// What the rank does not allow yet, or an order of nothing, is refused before anything is paid.
TEST_F(StoreCommandsTest, AnExpansionOrderStaysWithinTheStoresRank) {
  SetBalance(Currency::MONEY, kAmple);
  Store().depart_lv = 0;  // a new store may not grow at all
  EXPECT_EQ(StoreCommands::OrderExpansion({1, 0, 0}).Why(), Refusal::AT_TOP_LEVEL);
  // At the highest rank the refusals that follow must come from the order itself, not from the
  // rank.
  Store().depart_lv = Define::DEPART_MAX_LV;
  EXPECT_EQ(StoreCommands::OrderExpansion({0, 0, 0}).Why(), Refusal::NOTHING_ORDERED);
  // A negative count is refused although the order also has a valid floor in it, so one bad kind
  // turns down the whole order.
  EXPECT_EQ(StoreCommands::OrderExpansion({1, -1, 0}).Why(), Refusal::AT_TOP_LEVEL);
  // The floors held plus this many come to GROUND_MAX_FLOOR + 1, the smallest order that goes over
  // the limit.
  const int pastTheTop = Define::GROUND_MAX_FLOOR - PlayerData::now_FNum + 1;
  EXPECT_EQ(StoreCommands::OrderExpansion({pastTheTop, 0, 0}).Why(), Refusal::AT_TOP_LEVEL);
  EXPECT_EQ(App().GetMoney(), kAmple);
  // A default ExpansionUnits stands for nothing ordered, so none of the refused orders was left
  // waiting for the contractor.
  EXPECT_EQ(Simulation::GetInstance().orderedExpansion(), ExpansionUnits{});
}

// The contractor is paid when the order is given; the store grows by each kind of it only when the
// work on that kind ends, and once.
TEST_F(StoreCommandsTest, AnExpansionIsPaidWhenOrderedAndGrowsTheStoreKindByKind) {
  // For a store still at its new size these come to 1000 for the floor, 1000 + 1100 for the two
  // pairs and 1000 for the basement, 4100 together.
  const ExpansionUnits units{1, 2, 1};  // floors, pairs of blocks, basements
  // A copy of the area, kept so that later sizes can be compared with the starting one.
  const CellArea before = TenantMap::GetSetSpaceAddress();
  Store().depart_lv = Define::DEPART_MAX_LV;
  PriceEveryWayOfExpansion();
  const int price = StoreCommands::ExpansionPrice(units);
  ASSERT_GT(price, 0);

  SetBalance(Currency::MONEY, price - 1);
  EXPECT_EQ(StoreCommands::OrderExpansion(units).Why(), Refusal::NOT_ENOUGH_MONEY);
  // Finishing work after the refused order must not widen the store, which shows that the refusal
  // left no units waiting.
  StoreCommands::FinishExpansion(GorraxShopData::ID_EXPAND_HOUSENUMBER);
  EXPECT_EQ(TenantMap::GetSetSpaceAddress(), before);

  SetBalance(Currency::MONEY, price);
  EXPECT_TRUE(StoreCommands::OrderExpansion(units).WasDone());
  EXPECT_EQ(App().GetMoney(), 0);
  EXPECT_EQ(ExpensesThisMonth(PlayerData::REPORT_ELSE), price);
  // Paying alone does not change the building. The units wait until the work on their kind is
  // finished.
  EXPECT_EQ(TenantMap::GetSetSpaceAddress(), before);

  StoreCommands::FinishExpansion(GorraxShopData::ID_EXPAND_HOUSENUMBER);
  // The first call uses up the waiting width, so this second one must add nothing. If it did, the
  // edges would move by four blocks and not two.
  StoreCommands::FinishExpansion(GorraxShopData::ID_EXPAND_HOUSENUMBER);
  CellArea widened = before;
  // A pair puts one block on each side, so two pairs move the first block back by 2 and the last
  // one forward by 2. Top and bottom must stay, as the other two kinds are not finished yet.
  widened.first -= 2;
  widened.last += 2;
  EXPECT_EQ(TenantMap::GetSetSpaceAddress(), widened);

  StoreCommands::FinishExpansion(GorraxShopData::ID_EXPAND_GROUND);
  StoreCommands::FinishExpansion(GorraxShopData::ID_EXPAND_UNDERGROUND);
  CellArea grown = widened;
  // Floor numbers grow upwards, so a new floor raises the top by one and a new basement lowers the
  // bottom by one.
  ++grown.top;
  --grown.bottom;
  EXPECT_EQ(TenantMap::GetSetSpaceAddress(), grown);
}

TEST_F(StoreCommandsTest, AShopRisesALevelForItsDPointsUpToTheTop) {
  TenantData& shop = Shop();
  shop.Model().dPoint_ = kPrice;
  // Asked of the shop after the model's value is set, because the shop works out its own cost. The
  // test does not assume that it equals kPrice.
  const int cost = shop.GetRequireDPoint();

  SetBalance(Currency::D_POINTS, cost - 1);
  EXPECT_EQ(StoreCommands::LevelUpShop(shop).Why(), Refusal::NOT_ENOUGH_D_POINTS);
  EXPECT_EQ(shop.tenant_lv, 0);

  SetBalance(Currency::D_POINTS, cost);
  EXPECT_TRUE(StoreCommands::LevelUpShop(shop).WasDone());
  EXPECT_EQ(shop.tenant_lv, 1);
  EXPECT_EQ(App().GetDPoint(), 0);

  // Levels count from 0, so the last one is TENANT_LV_MAX - 1. Ample points are held here so that
  // the refusal cannot come from a shortage.
  shop.tenant_lv = Define::TENANT_LV_MAX - 1;
  SetBalance(Currency::D_POINTS, kAmple);
  EXPECT_EQ(StoreCommands::LevelUpShop(shop).Why(), Refusal::AT_TOP_LEVEL);
  EXPECT_EQ(shop.tenant_lv, Define::TENANT_LV_MAX - 1);
  EXPECT_EQ(App().GetDPoint(), kAmple);
}

// Points left unspent wait for the shop's next level.
TEST_F(StoreCommandsTest, BonusPointsRaiseQualityAndStockWithinThePointsHeldAndTheHighestFigure) {
  TenantData& shop = Shop();
  // A reference to the live entry, so the checks below read what is left after each spending, and
  // writing to it gives the shop points.
  int& held = shop.tenant_bonusParam[TenantData::BONUSP_BONUS];
  held = 5;
  const int quality = shop.GetQuality();
  const int stock = shop.GetStock_max();
  // Each part would fit within the 5 points held, but 4 + 2 = 6 does not: the two are paid for out
  // of one pool.
  EXPECT_EQ(StoreCommands::SpendBonusPoints(shop, 4, 2).Why(), Refusal::NOT_ENOUGH_BONUS_POINTS);
  // The sum here is 1 and would fit, so a negative part has to be refused for itself. Otherwise
  // one figure could be lowered to pay for the other.
  EXPECT_EQ(StoreCommands::SpendBonusPoints(shop, -1, 2).Why(), Refusal::NOT_ENOUGH_BONUS_POINTS);
  EXPECT_EQ(shop.GetQuality(), quality);

  // Spends 3 + 1 = 4 of the 5 points and leaves 1 held.
  EXPECT_TRUE(StoreCommands::SpendBonusPoints(shop, 3, 1).WasDone());
  EXPECT_EQ(shop.GetQuality(), quality + 3);
  EXPECT_EQ(shop.GetStock_max(), stock + 1);
  EXPECT_EQ(held, 1);

  const int toTheTop = StoreCommands::kHighestBonusedFigure - shop.GetQuality();
  // One point more than quality can still take. The larger order can thus be paid for and is
  // refused for going over the highest figure, and the order that fits leaves exactly 1 point.
  held = toTheTop + 1;
  EXPECT_EQ(StoreCommands::SpendBonusPoints(shop, toTheTop + 1, 0).Why(), Refusal::AT_TOP_LEVEL);
  EXPECT_TRUE(StoreCommands::SpendBonusPoints(shop, toTheTop, 0).WasDone());
  EXPECT_EQ(shop.GetQuality(), StoreCommands::kHighestBonusedFigure);
  EXPECT_EQ(held, 1);
}

// The business sets the shop's flag when it has earned the next level; looking at the shop
// collects it, once.
TEST_F(StoreCommandsTest, AnEarnedBonusLevelIsCollectedOnceAndNeverPastTheLast) {
  constexpr int kMonths = 3;
  TenantData& shop = Shop();
  // Ties the shop's model to the first bonus record, whose duration is set on the next line.
  shop.Model().bonusId_ = 0;
  Data::tenantBonusData()[0].bonus_duration_ = kMonths;

  shop.bonus_lv = 2;
  // Without the flag nothing is collected, whatever the level is.
  EXPECT_FALSE(StoreCommands::CollectBonusLevel(shop));  // not earned
  EXPECT_EQ(shop.bonus_lv, 2);

  // Progress left over from the old level. Collecting must set it to 0, not carry it over, and
  // start the new level's count of months.
  shop.bonus_value = 40;
  shop.flag_ |= TenantData::FLG_BONUS_LV_UP;
  EXPECT_TRUE(StoreCommands::CollectBonusLevel(shop));
  EXPECT_EQ(shop.bonus_lv, 3);
  EXPECT_EQ(shop.bonus_value, 0);
  EXPECT_EQ(shop.bonus_duration_cnt, kMonths);
  EXPECT_FALSE(shop.Check(TenantData::FLG_BONUS_LV_UP));
  // The first collection cleared the flag, so a second look at the shop raises nothing.
  EXPECT_FALSE(StoreCommands::CollectBonusLevel(shop));
  EXPECT_EQ(shop.bonus_lv, 3);

  shop.bonus_lv = TenantData::MAX_BONUS_LV;
  // The flag is set by hand at the last level, to show that the limit holds even when the flag
  // says a level was earned.
  shop.flag_ |= TenantData::FLG_BONUS_LV_UP;
  EXPECT_FALSE(StoreCommands::CollectBonusLevel(shop));
  EXPECT_EQ(shop.bonus_lv, TenantData::MAX_BONUS_LV);
}

// Each level pays its number times the model's value: hearts that stop at their cap while the
// month counts them all, D-points, or popularity towards a fever.
TEST_F(StoreCommandsTest, ABonusLevelPaysItsLevelTimesTheModelsValueInItsKind) {
  constexpr int kValue = 7;
  constexpr int kLevel = 5;
  // Level 5 times value 7 is 35, the amount expected in each of the three kinds.
  constexpr int kPaid = kLevel * kValue;
  constexpr int kHeartCap = 9999;
  TenantData& shop = Shop();
  shop.Model().rewardValue_ = kValue;
  shop.bonus_lv = kLevel;
  const int month = Calendar().GetMonth();

  shop.Model().rewardType_ = ChipModelData::REWARD_TYPE_HEART;
  // One heart below the cap: 9998 + 35 stops at 9999, so the balance gains 1 while the month's
  // count gains the full 35.
  SetBalance(Currency::HEARTS, kHeartCap - 1);
  // Read after the balance is set up, so that hearts moved by the setup are not taken for part of
  // the reward.
  const int heartsOfTheMonth = Store().depart_month_heartGet[month];
  StoreCommands::PayBonusReward(shop);
  EXPECT_EQ(App().GetHeart(), kHeartCap);
  EXPECT_EQ(Store().depart_month_heartGet[month], heartsOfTheMonth + kPaid);

  shop.Model().rewardType_ = ChipModelData::REWARD_TYPE_DPOINT;
  SetBalance(Currency::D_POINTS, 0);
  StoreCommands::PayBonusReward(shop);
  EXPECT_EQ(App().GetDPoint(), kPaid);

  // The same shop is paid again with just the model's kind of reward changed. The fever flag is
  // cleared first, and the points then gather in fever_addPoint.
  shop.Model().rewardType_ = ChipModelData::REWARD_TYPE_FEVER;
  Store().flg_fever = 0;
  const int popularity = Store().depart_popularPoint;
  StoreCommands::PayBonusReward(shop);
  EXPECT_EQ(Store().fever_addPoint, kPaid);
  EXPECT_GT(Store().depart_popularPoint, popularity);
  // The popularity reward must leave hearts and D-points where the two earlier rewards put them.
  EXPECT_EQ(App().GetHeart(), kHeartCap);
  EXPECT_EQ(App().GetDPoint(), kPaid);
}

TEST_F(StoreCommandsTest, TheFirstSaleTicketOfABonusUnlocksTheEventMenuWithItsTalk) {
  constexpr int kSale = 0;
  TenantData& shop = Shop();
  shop.Model().rewardType_ = ChipModelData::REWARD_TYPE_EVENTBOX;
  shop.Model().reward_saleId_ = kSale;
  shop.bonus_lv = 1;
  // The menu entry is hidden first, so that the first ticket has something to unlock.
  Store().menu_find[MenuData::ID_EVENT] = false;
  const int tickets = Store().saleType_num[kSale];

  StoreCommands::PayBonusReward(shop);
  EXPECT_EQ(Store().saleType_num[kSale], tickets + 1);
  EXPECT_TRUE(Store().menu_find[MenuData::ID_EVENT]);
  // Fatal, because reading the front of an empty list on the next line is undefined.
  ASSERT_FALSE(StandIns().calls.empty());
  EXPECT_EQ(StandIns().calls.front(), "Talk " + std::to_string(TalkData::TALK_MSG_ID_UNLOCK_EVENT));

  // Drops the talk of the first ticket, so that the empty list below speaks for the second payment
  // alone. That one still adds its ticket but explains nothing.
  StandIns().calls.clear();
  StoreCommands::PayBonusReward(shop);
  EXPECT_EQ(Store().saleType_num[kSale], tickets + 2);
  EXPECT_TRUE(StandIns().calls.empty());
}

TEST_F(StoreCommandsTest, AHiredClerkTakesThePostForAFeeBookedAsClerksAndLeavesIt) {
  constexpr int kSlot = 2;
  ClerkData& clerk = Data::clerkData()[1];
  clerk.contract_ = kPrice;
  // Every post is emptied first, so that a clerk found in the slot later was put there by the
  // hiring.
  Store().clerk_id.Fill(PlayerData::CLERK_ID_NONE);

  SetBalance(Currency::MONEY, kPrice - 1);
  EXPECT_EQ(StoreCommands::HireClerk(kSlot, clerk).Why(), Refusal::NOT_ENOUGH_MONEY);
  EXPECT_EQ(Store().clerk_id[kSlot], PlayerData::CLERK_ID_NONE);

  SetBalance(Currency::MONEY, kPrice);
  EXPECT_TRUE(StoreCommands::HireClerk(kSlot, clerk).WasDone());
  EXPECT_EQ(Store().clerk_id[kSlot], clerk.id_);
  EXPECT_EQ(ExpensesThisMonth(PlayerData::REPORT_CLERK), kPrice);
  // The fee goes under the clerks' heading and must not be booked a second time among the other
  // expenses.
  EXPECT_EQ(ExpensesThisMonth(PlayerData::REPORT_ELSE), 0);

  // Dismissal goes by the clerk's id and not by the slot, so an id that holds no post changes
  // nothing.
  StoreCommands::DismissClerk(clerk.id_ + 1);  // holds no post
  EXPECT_EQ(Store().clerk_id[kSlot], clerk.id_);
  StoreCommands::DismissClerk(clerk.id_);
  EXPECT_EQ(Store().clerk_id[kSlot], PlayerData::CLERK_ID_NONE);
}

// Every draw adds points, so a slot one point short is completed by any attempt. The reward is
// owed until the attempt's window closes, and handed over once.
TEST_F(StoreCommandsTest, AServiceAttemptIsPaidCountedAndReleasesTheSlotThatItCompletes) {
  constexpr int kSlot = 0;
  constexpr int kReward = 300;
  constexpr int kServiceQuality = 7;
  // The model gets its one service slot before the bakery is built from it.
  Data::chipModelData()[kBakery].num_itemEquip = 1;
  Tenant& origin = BuildShop(kBakery, 12, OFF_GFLOOR);
  TenantData& shop = *origin.tenantData;
  // The model's list links slot 0 to service record 0, the record that is priced below.
  origin.Model().service_id = Array<int>{0};
  ServiceData& service = Data::serviceData()[0];
  service.challenge_cost_ = kPrice;
  service.challenge_difficult_ = 1;
  service.reward_money_ = kReward;
  service.quality_ = kServiceQuality;
  // Taken before the service is released, as the base for the checks that its 7 points of quality
  // come and go.
  const int plainQuality = shop.GetQuality();
  Store().clerk_id.Fill(1);  // the floor's manager does the work
  int& points = shop.service_challenge_points[kSlot];
  // One point short. A refused attempt must leave the points and the count of attempts as they
  // are, and a paid one must complete the slot whatever it draws.
  points = ServiceDevelopment::kPointsToRelease - 1;

  SetBalance(Currency::HEARTS, kPrice - 1);
  const ServiceAttempt refused = StoreCommands::TryService(origin, kSlot);
  EXPECT_EQ(refused.answer.Why(), Refusal::NOT_ENOUGH_HEARTS);
  EXPECT_EQ(shop.service_challengeNum[kSlot], 0);
  EXPECT_EQ(points, ServiceDevelopment::kPointsToRelease - 1);

  SetBalance(Currency::HEARTS, kPrice);
  // Money starts from 0, so that the reward of 300 can be told apart from anything held before.
  SetBalance(Currency::MONEY, 0);
  const ServiceAttempt first = StoreCommands::TryService(origin, kSlot);
  ASSERT_TRUE(first.answer.WasDone());
  EXPECT_EQ(App().GetHeart(), 0);
  EXPECT_EQ(shop.service_challengeNum[kSlot], 1);
  EXPECT_EQ(first.pointsBefore, ServiceDevelopment::kPointsToRelease - 1);
  EXPECT_GT(first.pointsGained, 0);
  // The attempt reports the points before it and the points gained, and their sum must match the
  // shop's own record, which `points` refers to.
  EXPECT_EQ(points, first.pointsBefore + first.pointsGained);
  EXPECT_TRUE(first.released);
  EXPECT_TRUE(shop.service_onOff[kSlot]);
  EXPECT_EQ(shop.GetQuality(), plainQuality + kServiceQuality);  // before any list shows it
  const int month = Calendar().GetMonth();
  // A reference to the live entry, so the same name shows the income both before and after the
  // handover.
  const auto& other = Store().player_income[PlayerData::THIS_YEAR][PlayerData::REPORT_ELSE][month];
  EXPECT_EQ(App().GetMoney(), 0);
  EXPECT_EQ(other[PlayerData::INCOME], 0);
  Store().HandOverServiceReward(service.id_);
  EXPECT_EQ(App().GetMoney(), kReward);
  EXPECT_EQ(other[PlayerData::INCOME], kReward);
  // The reward was used up by the first handover, so a second one pays nothing more.
  Store().HandOverServiceReward(service.id_);
  EXPECT_EQ(App().GetMoney(), kReward);

  SetBalance(Currency::HEARTS, kPrice);
  // A completed slot still takes a paid attempt, but it is not released again and no second reward
  // is owed, so the money stays at 300.
  const ServiceAttempt again = StoreCommands::TryService(origin, kSlot);
  EXPECT_TRUE(again.answer.WasDone());
  EXPECT_FALSE(again.released);  // a slot is released once
  Store().HandOverServiceReward(service.id_);
  EXPECT_EQ(App().GetMoney(), kReward);

  // The release turned the service on, so the first switch takes its 7 points of quality away and
  // the second brings them back.
  StoreCommands::SwitchService(shop, kSlot);
  EXPECT_EQ(shop.GetQuality(), plainQuality);
  StoreCommands::SwitchService(shop, kSlot);
  EXPECT_EQ(shop.GetQuality(), plainQuality + kServiceQuality);
}

TEST_F(StoreCommandsTest, ARequestIsAnsweredInTheCurrencyItAsksFor) {
  // A request made for this test and not taken from the game's data, so it has to carry both the
  // currency and the amount.
  QuestionnaireData request;
  request.complete_value_ = kPrice;
  // Both balances can cover the price, so a command that took the wrong currency would show in the
  // checks.
  SetBalance(Currency::MONEY, kPrice);
  SetBalance(Currency::HEARTS, kPrice);

  request.complete_type_ = QuestionnaireData::COMPLETE_TYPE_HEART;
  EXPECT_TRUE(StoreCommands::HandOverRequest(request).WasDone());
  EXPECT_EQ(App().GetHeart(), 0);
  EXPECT_EQ(App().GetMoney(), kPrice);

  request.complete_type_ = QuestionnaireData::COMPLETE_TYPE_MONEY;
  EXPECT_TRUE(StoreCommands::HandOverRequest(request).WasDone());
  EXPECT_EQ(App().GetMoney(), 0);
  EXPECT_EQ(ExpensesThisMonth(PlayerData::REPORT_ELSE), kPrice);
  // The money was spent by the answer before, so asking again is refused for want of money.
  EXPECT_EQ(StoreCommands::HandOverRequest(request).Why(), Refusal::NOT_ENOUGH_MONEY);
}

TEST_F(StoreCommandsTest, SwitchesTurnAnAdvertisementAndAServiceOnAndOffAgain) {
  TenantData& shop = Shop();
  constexpr int kAd = 0;
  constexpr int kSlot = 0;
  // The starting states are read and not assumed, so the test holds whether a switch begins on or
  // off: one call must flip it and a second must bring it back.
  const bool adWasOn = Store().flg_adverUse[kAd];
  const bool serviceWasOn = shop.service_onOff[kSlot];

  StoreCommands::SwitchAdvertisement(kAd);
  StoreCommands::SwitchService(shop, kSlot);
  EXPECT_NE(Store().flg_adverUse[kAd], adWasOn);
  EXPECT_NE(shop.service_onOff[kSlot], serviceWasOn);

  StoreCommands::SwitchAdvertisement(kAd);
  StoreCommands::SwitchService(shop, kSlot);
  EXPECT_EQ(Store().flg_adverUse[kAd], adWasOn);
  EXPECT_EQ(shop.service_onOff[kSlot], serviceWasOn);
}

// These tests name the game's messages by id, so the shipped content is loaded as each test's
// fixture is built, before its body runs.
class MessageAmountTest : public StoreCommandsTest {
 protected:
  MessageAmountTest() { LoadShippedContent(); }
};

// The amount is owed from the message's notice until it closes; then it is paid, taken or added to
// the popularity once, and a message that is owed nothing changes nothing.
TEST_F(MessageAmountTest, AMessagesAmountIsSettledOnceAsItCloses) {
  const int month = Calendar().GetMonth();
  SetBalance(Currency::MONEY, kAmple);
  SetBalance(Currency::HEARTS, 0);
  // Two messages are owed at once and settled apart, each by its own id. The notice carries the
  // amount, but the balance does not move until the handover.
  const StoreNotice loss = Store().OweMessageAmount(EventMsgData::ID_MINUS_MONEY, kPrice);
  Store().OweMessageAmount(EventMsgData::ID_GET_HEART, kPrice);
  EXPECT_EQ(loss.kind, StoreNotice::Kind::EVENT_MESSAGE_WITH_AMOUNT);
  EXPECT_EQ(loss.amount, kPrice);
  EXPECT_EQ(App().GetMoney(), kAmple);

  Store().HandOverMessageAmount(EventMsgData::ID_MINUS_MONEY);
  EXPECT_EQ(App().GetMoney(), kAmple - kPrice);
  EXPECT_EQ(ExpensesThisMonth(PlayerData::REPORT_ELSE), kPrice);
  // The first handover used up the loss, so the second one must not take the money again.
  Store().HandOverMessageAmount(EventMsgData::ID_MINUS_MONEY);
  EXPECT_EQ(App().GetMoney(), kAmple - kPrice);

  const int heartsOfTheMonth = Store().depart_month_heartGet[month];
  Store().HandOverMessageAmount(EventMsgData::ID_GET_HEART);
  EXPECT_EQ(App().GetHeart(), kPrice);
  EXPECT_EQ(Store().depart_month_heartGet[month], heartsOfTheMonth + kPrice);

  Store().flg_fever = 0;
  // With the fever flag cleared, the popularity that the message owes shows up in fever_addPoint
  // once it is handed over.
  Store().OweMessageAmount(EventMsgData::ID_ADD_POPULAR, 20);
  Store().HandOverMessageAmount(EventMsgData::ID_ADD_POPULAR);
  EXPECT_GT(Store().fever_addPoint, 0);
}

// Adds sites and lookups for commands that change the building itself. The bakery is the one model
// that these tests build.
class BuildingCommandsTest : public StoreCommandsTest {
 protected:
  static constexpr Address kSite{14, OFF_GFLOOR};  // clear ground, beside the stair
  static constexpr Address kNextSite{15, OFF_GFLOOR};

  static ChipModelData& Bakery() { return Data::chipModelData()[kBakery]; }
  // Gives null when nothing stands at the place or when it is a shop of another model. The record
  // still belongs to its cell, so tests look it up again after a command that may remove or move
  // the shop.
  static const TenantData* ShopAt(Address at) {
    const Tenant* origin = OriginAt(at);
    return origin && origin->chip_tenantId == kBakery ? origin->tenantData.get() : nullptr;
  }
  static int IncomeThisMonth(int category) {
    const int month = Calendar().GetMonth();
    return Store().player_income[PlayerData::THIS_YEAR][category][month][PlayerData::INCOME];
  }
};

TEST_F(BuildingCommandsTest, AShopIsBuiltWhereItFitsForItsPriceAndWhileCopiesAreLeft) {
  // The building price is set in the model's record, and the test expects to pay exactly that on
  // this floor.
  Bakery().build_cost_ = kPrice;
  constexpr int kFacing = 0;

  SetBalance(Currency::MONEY, kPrice - 1);
  EXPECT_EQ(StoreCommands::Build(Bakery(), kSite, kFacing).Why(), Refusal::NOT_ENOUGH_MONEY);
  EXPECT_EQ(ShopAt(kSite), nullptr);

  SetBalance(Currency::MONEY, kPrice);
  EXPECT_TRUE(StoreCommands::Build(Bakery(), kSite, kFacing).WasDone());
  ASSERT_NE(ShopAt(kSite), nullptr);
  EXPECT_TRUE(ShopAt(kSite)->Check(TenantData::FLG_OPEN));
  EXPECT_EQ(App().GetMoney(), 0);
  EXPECT_EQ(ExpensesThisMonth(PlayerData::REPORT_BUILD), kPrice);

  SetBalance(Currency::MONEY, kAmple);
  // The shop just built fills the site. Ample money is held, so neither this refusal nor the next
  // can come from the price.
  EXPECT_EQ(StoreCommands::Build(Bakery(), kSite, kFacing).Why(), Refusal::PLACE_REFUSED);
  // Lowers the model's allowance by its whole total, so no copy is left to build. The attempt is
  // then made on the free site next door, so that the place cannot be the reason for the refusal.
  Bakery().init_buildable_num_ -= AppData::GetTotalBuildable(kBakery);  // every copy stands
  EXPECT_EQ(StoreCommands::Build(Bakery(), kNextSite, kFacing).Why(), Refusal::BUILD_LIMIT);
  EXPECT_EQ(ShopAt(kNextSite), nullptr);
  EXPECT_EQ(App().GetMoney(), kAmple);
}

TEST_F(BuildingCommandsTest, AMovedShopKeepsItsRecordAndPaysForTheMove) {
  constexpr int kLevel = 3;
  // A level that a newly built shop would not have serves as a mark: finding it at the new site
  // shows that the record itself was moved.
  BuildShop(kBakery, kSite.x, kSite.y).tenantData->tenant_lv = kLevel;
  const int price = Placement::GetMoveCost(Bakery(), kNextSite.y);

  SetBalance(Currency::MONEY, price);
  // A shop put back on its own site counts as done and costs nothing.
  EXPECT_TRUE(StoreCommands::Move(kSite, kSite).WasDone());
  EXPECT_EQ(App().GetMoney(), price);

  SetBalance(Currency::MONEY, price - 1);
  EXPECT_EQ(StoreCommands::Move(kSite, kNextSite).Why(), Refusal::NOT_ENOUGH_MONEY);
  // The refused move must not have lifted the shop from its old site.
  EXPECT_NE(ShopAt(kSite), nullptr);

  SetBalance(Currency::MONEY, price);
  EXPECT_TRUE(StoreCommands::Move(kSite, kNextSite).WasDone());
  EXPECT_EQ(ShopAt(kSite), nullptr);
  ASSERT_NE(ShopAt(kNextSite), nullptr);
  EXPECT_EQ(ShopAt(kNextSite)->tenant_lv, kLevel);
  EXPECT_EQ(App().GetMoney(), 0);
  EXPECT_EQ(ExpensesThisMonth(PlayerData::REPORT_BUILD), price);
}

TEST_F(BuildingCommandsTest, ARemovedShopPaysBackByItsLevelAndSaysSo) {
  constexpr int kLevel = 2;
  // The level is set because the refund is worked out from it. Money then starts from 0, so the
  // balance after the removal is the refund itself.
  BuildShop(kBakery, kSite.x, kSite.y).tenantData->tenant_lv = kLevel;
  SetBalance(Currency::MONEY, 0);

  StoreCommands::Remove(Demolition::TENANT, kSite);

  const int refund = Placement::GetRefund(kLevel);
  EXPECT_EQ(ShopAt(kSite), nullptr);
  EXPECT_EQ(App().GetMoney(), refund);
  EXPECT_EQ(IncomeThisMonth(PlayerData::REPORT_BUILD), refund);
  const std::string talk = "Talk " + std::to_string(TalkData::TALK_MSG_ID_DESTRUCT_TENANT);
  EXPECT_TRUE(std::ranges::any_of(StandIns().calls,
                                  [&](const std::string& call) { return call.starts_with(talk); }));
}

TEST_F(BuildingCommandsTest, ASaleSpendsATicketOnlyWhenItReachesAShopNotOnSaleYet) {
  constexpr int kSale = 0;
  TenantData& shop = *BuildShop(kBakery, kSite.x, kSite.y).tenantData;
  // A reference to the store's own count, so setting it gives tickets and reading it shows what
  // the command has spent.
  int& tickets = Store().saleType_num[kSale];

  tickets = 0;
  EXPECT_EQ(StoreCommands::StartSale(kSale, kSite).Why(), Refusal::NO_SALE_TICKET);
  EXPECT_FALSE(shop.Check(TenantData::FLG_ON_SALE));

  // Two tickets, so that one is left after the sale starts and the later refusal cannot be for
  // want of a ticket.
  tickets = 2;
  StandIns().calls.clear();
  EXPECT_TRUE(StoreCommands::StartSale(kSale, kSite).WasDone());
  EXPECT_TRUE(shop.Check(TenantData::FLG_ON_SALE));
  EXPECT_EQ(tickets, 1);
  // The space at the end closes the number, so an id that merely begins with the same digits does
  // not match.
  const std::string saying = "AddInfoBar " + std::to_string(PopupData::ID_SALE_STARTED) + " ";
  const auto toldOfTheSale = [&] {
    return std::ranges::any_of(StandIns().calls,
                               [&](const std::string& call) { return call.starts_with(saying); });
  };
  EXPECT_TRUE(toldOfTheSale()) << "the spent ticket is told";

  // The first sale's message is dropped, so that the last check tells whether the refused sale
  // said anything.
  StandIns().calls.clear();
  // The shop is within reach but already on sale, so it does not count, and the ticket that is
  // left stays unspent.
  EXPECT_EQ(StoreCommands::StartSale(kSale, kSite).Why(), Refusal::NO_SHOP_IN_REACH);
  EXPECT_EQ(tickets, 1);
  EXPECT_FALSE(toldOfTheSale());
}

}  // namespace
TEST_F(BuildingCommandsTest, ChoosingASalePlaceMarksTheShopsNotOnSaleUntilTheChoiceEnds) {
  constexpr int kSale = 0;
  TenantData& shop = *BuildShop(kBakery, kSite.x, kSite.y).tenantData;
  // Reads the shop's flag at each call, so one lambda serves to check the mark before and after
  // each command.
  const auto marked = [&] { return shop.Check(TenantData::FLG_PRE_SALE); };

  StoreCommands::MarkSaleCandidates();
  EXPECT_TRUE(marked());
  StoreCommands::EndSaleChoice();
  EXPECT_FALSE(marked());

  // This time the choice ends with a sale and not with EndSaleChoice: starting the sale must take
  // the mark away by itself.
  StoreCommands::MarkSaleCandidates();
  Store().saleType_num[kSale] = 1;
  ASSERT_TRUE(StoreCommands::StartSale(kSale, kSite).WasDone());
  EXPECT_FALSE(marked());
  StoreCommands::MarkSaleCandidates();
  EXPECT_FALSE(marked()) << "a shop on sale is no candidate";
}

}  // namespace game
