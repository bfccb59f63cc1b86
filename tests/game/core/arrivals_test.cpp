#include <gtest/gtest.h>

#include "game/customers/character_manager.h"
#include "game/store/shortcuts.h"
#include "tests/support/rules/rules_fixture.h"

namespace game {
namespace {

using ::test::kFirstTimer;
using ::test::kRegular;
using ::test::StandIns;

class ArrivalsTest : public ::test::RulesTest {
 protected:
  static AreaData& Homes() { return Data::areaData()[0]; }
  static CustomerData& Customer(int id) { return Data::customerData()[id]; }
  static CharacterManager& Pool() { return CharacterManager::GetInstance(); }

  // A character of that kind, whose interest in the store is as given.
  static Character Interested(int customerId, float interest) {
    Store().depart_kindPoint[ChipModelData::KIND_FOOD] =
        interest * Customer(customerId).GetSatisfactoryPoint();
    Character character;
    character.c_data = &Customer(customerId);
    return character;
  }

  // Sets the bonus for every customer, so a test need not know who will be picked.
  static void SetChanceBonus(int percent) {
    for (auto& bonuses : Store().customerAdverBonus) bonuses[AdData::BONUS_APPEAR_RATE] = percent;
  }

  // Appear returns null when nobody comes. Those who do come stay in the pool, so counts build up
  // over several calls.
  static int ArrivalsIn(int attempts) {
    int arrivals = 0;
    for (int i = 0; i < attempts; ++i) arrivals += Homes().Appear() != nullptr;
    return arrivals;
  }
};

TEST_F(ArrivalsTest, TheIntervalFollowsTheStoreAndTheWeather) {
  struct Case {
    int topic, business, popularity, fevers, weather;
    bool saleWon;
    int evaluation, interval;
  };
  // The rows without a won sale fit 300 less twice the evaluation, but at least 100, times 1.5
  // under clouds and 2 in rain. The third row gives (300 - 104) * 1.5 = 294. The last row fixes
  // snow and a won sale together.
  const Case cases[] = {
      {0, 0, 0, 0, PlayerData::WEATHER_SUN, false, 0, 300},
      {5000, 51, 7500, 0, PlayerData::WEATHER_SUN, false, 60, 180},
      {5000, 51, 7500, 30, PlayerData::WEATHER_CLOUD, false, 52, 294},
      {9999, 100, 15000, 0, PlayerData::WEATHER_SUN, false, 120, 100},
      {9999, 100, 15000, 0, PlayerData::WEATHER_RAIN, false, 120, 200},
      {9999, 100, 15000, 0, PlayerData::WEATHER_SNOW, true, 120, 125},
  };
  for (const Case& c : cases) {
    Store().depart_topic = c.topic;
    Store().business_value = c.business;
    Store().depart_popularPoint = c.popularity;
    Store().total_fever = c.fevers;
    Store().now_weather = c.weather;
    Store().saleBattleResult = c.saleWon;
    Homes().SetAppearRate();
    // The loop variable refers into the array, so the difference of the addresses is the number of
    // the failing row.
    EXPECT_EQ(Homes().appearRate_eva, c.evaluation) << &c - cases;
    EXPECT_EQ(Homes().appear_rate, c.interval) << &c - cases;
  }
}

TEST_F(ArrivalsTest, CountsDownToAnArrivalAndFasterInAFever) {
  // Makes the chance high enough that the countdown alone decides when somebody comes.
  SetChanceBonus(100);
  // Counts the successful call too: 10 means nine calls without an arrival and one with. The bound
  // of 1000 ends the loop if nobody ever comes.
  const auto ticksUntil = [](Character* (AreaData::*tick)()) {
    int ticks = 1;
    while (!(Homes().*tick)() && ticks < 1000) ++ticks;
    return ticks;
  };
  EXPECT_EQ(ticksUntil(&AreaData::Proc_appearCnt), 240 - 230);
  EXPECT_EQ(ticksUntil(&AreaData::Proc_appearCntFeverVer), 100);
}

TEST_F(ArrivalsTest, TheChanceAddsInterestAndSoftenedPenalties) {
  Store().business_value = 0;
  Store().now_weather = PlayerData::WEATHER_SNOW;
  // The argument is evaluated first, so the store already has its new food points when the rate is
  // computed.
  EXPECT_EQ(Homes().GetAppearRate(Interested(kRegular, 0)), -10 - 15);
  Store().questBonusEconomy = 50;
  Store().questBonusWeather = 50;
  SetChanceBonus(4);
  // Quest bonuses of 50 halve both penalties, and the fraction is dropped: 10 becomes 5 and 15
  // becomes 7. With 55 for the interest and 4 from the bonus, the chance is 47.
  EXPECT_EQ(Homes().GetAppearRate(Interested(kRegular, 2.5f)), 55 - 5 - 7 + 4);
  Store().flg_fever = 1;
  EXPECT_EQ(Homes().GetAppearRate(Interested(kRegular, 9)), 100);
}

TEST_F(ArrivalsTest, OnlyKnownResidentsWithVisitsLeftCome) {
  SetChanceBonus(100);
  Store().customer_canComeLeft.Fill(3);
  // Three visits of the regular and a single one of the first timer make 4, however many attempts
  // follow.
  EXPECT_EQ(ArrivalsIn(20), 4);
  EXPECT_EQ(Pool().GetCustomerNum(kFirstTimer), 1);
  EXPECT_EQ(Store().customer_canComeLeft[kRegular], 0);
  EXPECT_EQ(Homes().GetNowAppearNum(), 1);

  Store().flg_fever = 1;
  // In a fever regulars come without a visit left, and the count stays at 0 instead of going
  // negative. The 3 from before and these 7 make the ten that close the door to more.
  EXPECT_EQ(ArrivalsIn(7), 7);
  EXPECT_EQ(Store().customer_canComeLeft[kRegular], 0);
  // Nobody walks in during the test, so the characters that exist are marked as inside by hand.
  for (Character& character : Pool().chara_) character.flg_inDepart = character.flg_exist;
  EXPECT_EQ(ArrivalsIn(5), 0) << "ten regulars of the kind are inside";
}

TEST_F(ArrivalsTest, NobodyComesFromTheRivalOrWithoutAChance) {
  SetChanceBonus(-200);
  EXPECT_EQ(ArrivalsIn(20), 0);
  // The chance is raised again, so the second zero can come from the rival flags alone.
  SetChanceBonus(100);
  Customer(kFirstTimer).flg_inRivalDepart = true;
  Customer(kRegular).flg_inRivalDepart = true;
  EXPECT_EQ(ArrivalsIn(20), 0);
  EXPECT_EQ(Pool().GetCustomerNum(-1), 0);
}

TEST_F(ArrivalsTest, CompanionsRoundHalvesToEven) {
  struct Case {
    int status;
    float interest;
    int companions;
  };
  // More interest does not always bring more companions: without a promotion 2.9 brings one, but 3
  // brings none. At status 2, exactly 4 brings two and 4.1 brings three. An interest that is not a
  // number must count as no companions.
  const Case cases[] = {{0, 0.9f, 0}, {0, 2.9f, 1}, {0, 3, 0},  {1, 3, 2},
                        {2, 4, 2},    {2, 4.1f, 3}, {2, NAN, 0}};
  for (const Case& c : cases) {
    Pool().Reset();
    Customer(kRegular).regular_info = c.status;
    Homes().AddDuplicateCharacterNum(Interested(kRegular, c.interest));
    EXPECT_EQ(Pool().GetCustomerNum(kRegular), c.companions) << &c - cases;
  }
}

TEST_F(ArrivalsTest, AFullPoolDropsCompanionsAndReportsAForcedArrival) {
  Store().customerAdverBonus[kRegular][AdData::BONUS_DUPLICATE] = 1000;
  Homes().AddDuplicateCharacterNum(Interested(kRegular, 0));
  // The bonus asks for far more companions than there is room for; the surplus is dropped without
  // a message, unlike the forced arrival below.
  EXPECT_EQ(Pool().GetCustomerNum(kRegular), 285);
  AppData::ForceAppear(::test::kVipOfArea1);
  EXPECT_EQ(forms_.GetTopForm()->ToString(), "OkDialog EXCEED MAX CUSTOMER, VIP CAN'T COME NOW");
}

TEST_F(ArrivalsTest, AnAreaLevelsUpToNineAndCelebratesOnce) {
  // Two points fill the first level and four the second, and the other five stay in the gauge.
  for (int point = 0; point < 2 + 4 + 5; ++point) Homes().AddAreaXP();
  EXPECT_EQ(Homes().area_lv, 2);
  EXPECT_EQ(Homes().area_gauge_value, 5);
  // Every area is driven past its last level, yet the event for it may run once only.
  for (AreaData& area : Data::areaData()) {
    for (int point = 0; point < 200; ++point) area.AddAreaXP();
  }
  EXPECT_EQ(Homes().area_lv, 9);
  EXPECT_EQ(Data::eventData()[EventData::EVENT_INIT_AREA_LV_MAX].execNum(), 1);
}

TEST_F(ArrivalsTest, APromotionRewardsOnlyItsFirstStep) {
  CustomerData& customer = Customer(kFirstTimer);
  customer.regularBonus_id_ = CustomerData::REGULAR_BONUS_ID_MONEY;
  customer.regularBonus_param_ = -30;
  std::vector<std::string>& calls = StandIns().calls;

  customer.Set_regularRoadParam();
  ASSERT_EQ(calls.size(), 5u);
  // The first line is one of five. Comparing text is enough here, because the bounds differ in
  // their last digit only.
  EXPECT_TRUE(calls[0] >= "TalkBy 1 1 132" && calls[0] <= "TalkBy 1 1 136") << calls[0];
  EXPECT_EQ(std::vector(calls.begin() + 1, calls.end()),
            (std::vector<std::string>{"RegularUp 1", "TalkBy 1 1 121",
                                      "EventMessageWithAmount 6 30", "Talk 61"}));
  EXPECT_EQ(forms_.GetFormsNum(), 5);

  for (int i = 0; i < 2; ++i) customer.Set_regularRoadParam();
  EXPECT_EQ(customer.regular_info, CustomerData::CUSTOMER_ID_SATISFIED);
  // The list keeps growing, so two further calls add two entries in all, with no second reward
  // message among them.
  EXPECT_EQ(calls.size(), 7u);
}

// Each step pays its award before any window shows it: the hearts stop at their cap, while the
// month counts them all.
TEST_F(ArrivalsTest, EachStepUpPaysItsAwardWithNoWindowOpened) {
  constexpr int kHeartCap = 9999;
  CustomerData& customer = Customer(kFirstTimer);
  customer.regularBonus_id_ = CustomerData::REGULAR_BONUS_ID_NONE;
  // Both balances are emptied first, so the amounts below are the awards alone.
  App().SubHeart(App().GetHeart());
  App().SubDPoint(App().GetDPoint());
  const int month = Calendar().GetMonth();
  const int heartsOfTheMonth = Store().depart_month_heartGet[month];

  customer.Set_regularRoadParam();
  EXPECT_EQ(App().GetHeart(), 30);
  EXPECT_EQ(App().GetDPoint(), 50);

  // Leaves the hearts at 9989. The next award of 50 then stops at 9999, while the month gains the
  // full 30 + 50; the hearts added here directly do not count towards the month.
  App().AddHeart(kHeartCap - App().GetHeart() - 10);
  customer.Set_regularRoadParam();
  EXPECT_EQ(customer.regular_info, CustomerData::CUSTOMER_ID_SATISFIED);
  EXPECT_EQ(App().GetHeart(), kHeartCap);
  EXPECT_EQ(App().GetDPoint(), 50 + 100);
  EXPECT_EQ(Store().depart_month_heartGet[month], heartsOfTheMonth + 30 + 50);

  customer.Set_regularRoadParam();  // no step beyond satisfied
  EXPECT_EQ(App().GetDPoint(), 50 + 100);
}

}  // namespace
}  // namespace game
