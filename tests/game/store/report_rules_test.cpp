// The rules that fall due while the store's reports and results are on screen, run with no screen:
// the screen only says which page it has reached, or that it has been seen.

#include <algorithm>

#include "game/core/data/data.h"
#include "game/core/data/ranking_eva_data.h"
#include "game/core/data/sales_bonus_data.h"
#include "game/store/define.h"
#include "game/store/ranking_ladder.h"
#include "game/store/shortcuts.h"
#include "game/store/simulation.h"
#include "game/store/year_score.h"
#include "tests/support/rules/rules_fixture.h"
#include "tests/support/rules/shipped_content.h"
#include "tests/support/rules/stand_in_screens.h"

namespace game {
namespace {

using namespace test;

constexpr int kTarget = 1000;
constexpr int kReward = 50;

// Amounts add up within the month, so a sale of 999 followed by one of 1 brings the takings to
// exactly kTarget.
void Sell(int amount) {
  Store().AddReportMonthPlus(amount, PlayerData::REPORT_TENANT, /*countsAsBenefit=*/true);
}

bool IsShowingBestProfit() { return (Store().flg_game & PlayerData::GAME_SHOW_BEST_PROFIT) != 0; }

class MonthlyReportRules : public RulesTest {
 protected:
  MonthlyReportRules() {
    // Only the first rung is set, the one a store at bonus level 0 reaches next.
    SalesBonusData& rung = Data::salesBonusData()[0];
    rung.targetSales_ = kTarget;
    rung.reward_type_ = SalesBonusData::REWARD_HEART;
    rung.reward_value_ = kReward;
  }
};

TEST_F(MonthlyReportRules, TheBonusIsAnnouncedAtTheTotalsAndPaidAtTheGraph) {
  Sell(kTarget - 1);
  EXPECT_FALSE(Simulation::ReportReachedTotals());
  EXPECT_EQ(Store().tmp_totalSalesBonusLvUp, 0);

  Sell(1);
  // The target is inclusive: 999 announces nothing, 1000 announces one level.
  EXPECT_TRUE(Simulation::ReportReachedTotals());
  EXPECT_EQ(Store().tmp_totalSalesBonusLvUp, 1);
  EXPECT_EQ(Store().tmp_saleBonusRewardTypeList, Vector<int>{SalesBonusData::REWARD_HEART});
  // Reaching the totals fills only the tmp_ fields; the level itself waits for the graph.
  EXPECT_EQ(Store().salesBonusLv, 0);

  Simulation::ReportReachedGraph();
  EXPECT_EQ(Store().salesBonusLv, 1);
  // Paying also clears what was announced, so nothing stays pending after the graph.
  EXPECT_EQ(Store().tmp_totalSalesBonusLvUp, 0);
  EXPECT_TRUE(Store().tmp_saleBonusRewardTypeList.IsEmpty());
  const auto& calls = StandIns().calls;
  // The logged call is matched by its name and its last argument, the reward, which leaves the
  // arguments between them free to change.
  EXPECT_TRUE(std::ranges::any_of(calls, [](const std::string& call) {
    return call.starts_with("AddInfoBar") && call.ends_with(std::to_string(kReward));
  }));
}

TEST_F(MonthlyReportRules, AMonthBetterThanAnyBeforeIsRecordedUntilTheReportCloses) {
  Store().player_best_profit = kTarget;
  Sell(kTarget);
  Simulation::ReportReachedGraph();
  // Equalling the record is not beating it: 1000 against 1000 raises no flag, while 1001 does.
  EXPECT_EQ(Store().player_best_profit, kTarget);
  EXPECT_FALSE(IsShowingBestProfit());

  Sell(1);
  Simulation::ReportReachedGraph();
  EXPECT_EQ(Store().player_best_profit, kTarget + 1);
  EXPECT_TRUE(IsShowingBestProfit());

  Simulation::ReportClosed();
  EXPECT_FALSE(IsShowingBestProfit());
}

// The store decides the battle as it opens its result; the window only shows it.
using SalesBattleRules = RulesTest;

// Runs the battle one point short of a full gauge and then exactly full, so both sides of the
// limit are covered.
TEST_F(SalesBattleRules, ASalesBattleIsWonByAFullGaugeWhichEmptiesOnceTheResultIsSeen) {
  const int battleMonth = Define::SALE_BATTLE_MONTH[0];
  PlayerData& store = Store();
  store.depart_lv = 1;
  for (const int gauge :
       {PlayerData::SALE_BATTLE_GAUGE_FULL - 1, PlayerData::SALE_BATTLE_GAUGE_FULL}) {
    store.saleBattleGauge_value = gauge;
    store.Ch_SaleBattle(battleMonth);
    EXPECT_EQ(store.saleBattleResult, gauge >= PlayerData::SALE_BATTLE_GAUGE_FULL);
    // Deciding the battle must leave the gauge as it was, since the result is still to be seen;
    // closing it is what empties the gauge.
    EXPECT_EQ(store.saleBattleGauge_value, gauge);
  }
  // The result opens for the loss as well as for the win, hence two calls.
  EXPECT_EQ(std::ranges::count(StandIns().calls, "SaleBattleResult"), 2);

  store.CloseSaleBattle();
  EXPECT_EQ(store.saleBattleGauge_value, 0);
  EXPECT_FALSE(store.flg_showSaleBattleGauge);
}

class SaleRankingRules : public RulesTest {
 protected:
  // The ladder's length, prizes and number of competitors come from the loaded tables, so the
  // tests read their expected values there.
  SaleRankingRules() { LoadShippedContent(); }
};

TEST_F(SaleRankingRules, OnlyAFirstPlaceClimbsTheLadderAndAtItsTopItStillCountsAsAWin) {
  const int top = Data::rankingEvaData().Length();
  // First place at step 0 moves to step 1 and adds a win; at the top the step stays put but the
  // win still counts. Places 2 and 101 change neither.
  const struct {
    int place;
    int stepBefore;
    int stepAfter;
    int winsAdded;
  } cases[] = {{1, 0, 1, 1}, {1, top, top, 1}, {2, 0, 0, 0}, {101, 3, 3, 0}};
  for (const auto& c : cases) {
    PlayerData& store = Store();
    store.now_departRank = c.place;
    store.ranking_step = c.stepBefore;
    // The win count carries on from case to case, so each case compares with the count just before
    // its own close.
    const int wins = store.saleRankWin_cnt;

    store.CloseSaleRanking();

    EXPECT_EQ(store.ranking_step, c.stepAfter) << "place " << c.place;
    EXPECT_EQ(store.saleRankWin_cnt, wins + c.winsAdded) << "place " << c.place;
    EXPECT_EQ(HasWonEveryRankingShop(), c.stepAfter >= top);
  }
}

TEST_F(SaleRankingRules, EachBandWinsItsPrizeAndAFirstPlaceItsShopWhileShopsAreLeft) {
  const int top = Data::rankingEvaData().Length();
  Store().ranking_step = 1;
  const RankingEvaData& step = RankingStep();
  const struct {
    RankingBand band;
    int type;
    int value;
  } cases[] = {{RankingBand::FIRST, Prize::REWARD_TENANT, step.reward_tenant_},
               {RankingBand::TOP_TEN, Prize::REWARD_MONEY, step.reward_money},
               {RankingBand::TOP_HUNDRED, Prize::REWARD_HEART, step.reward_heart},
               {RankingBand::UNPLACED, Prize::NONE, Prize::kNoValue}};
  for (const auto& c : cases) {
    const Prize prize = RankingPrize(c.band);
    EXPECT_EQ(prize.type, c.type) << static_cast<int>(c.band);
    EXPECT_EQ(prize.value, c.value) << static_cast<int>(c.band);
  }

  Store().ranking_step = top;  // every shop won: a first place is paid in money
  const Prize last = RankingPrize(RankingBand::FIRST);
  EXPECT_EQ(last.type, Prize::REWARD_MONEY);
  // A step equal to the table's length has no row of its own, so the money comes from the last
  // row, top - 1.
  EXPECT_EQ(last.value, Data::rankingEvaData()[top - 1].reward_money);
}

// The store takes its place as the result opens, counts the place that was shown, and carries it
// into the next half-year once the next condition has been seen.
TEST_F(SaleRankingRules, TheStoreTakesItsPlaceCountsItAndCarriesItOver) {
  PlayerData& store = Store();
  store.specialRankingLv = 0;
  store.specialRankCompletedCount = {};
  // Forces the win, so the place does not depend on the store's sales.
  store.flg_eventAct3 |= PlayerData::EVENT_ACT3_FORCE_WIN_SALE_RANKING;
  // Starting from last place shows that opening the result is what sets the place to 1.
  store.now_departRank = RankingStep().competitor_num_;
  store.OpenSaleRanking();
  EXPECT_EQ(store.now_departRank, 1);

  // This is a copy, so it keeps the old counts for the comparison after the call.
  const auto counts = store.specialRankCompletedCount;
  store.CountRankingPlace();
  EXPECT_NE(store.specialRankCompletedCount, counts) << "a first place meets the first goal";

  store.pri_departRank = 40;
  store.CarryOverRankingPlace();
  EXPECT_EQ(store.pri_departRank, 1);
  EXPECT_EQ(store.now_departRank, 1);

  store.pri_departRank = -1;  // never ranked
  store.CarryOverRankingPlace();
  // With no earlier place to replace, both places become last place, even though the current one
  // was 1.
  EXPECT_EQ(store.pri_departRank, RankingStep().competitor_num_);
  EXPECT_EQ(store.now_departRank, RankingStep().competitor_num_);
}

// The store ends the game as the last year's report closes; the windows after it only show it.
using YearEndRules = RulesTest;

TEST_F(YearEndRules, TheYearsScoreAddsEachFigureAtItsOwnWorth) {
  PlayerData& store = Store();
  Sell(1005);  // a tenth of a point each, to the nearest even point: 100
  store.depart_month_heartGet[0] = 7;
  store.ranking_step = 1;
  const int floors = store.now_FNum + store.now_BFNum;
  const int models = store.GetTotalDistinctTenant();

  const YearScore score = YearScore::OfThisYear();
  EXPECT_EQ(score.figures[YearScore::SALES], 1005);
  EXPECT_EQ(score.points[YearScore::SALES], 100);
  EXPECT_EQ(score.points[YearScore::HEARTS], 7);
  EXPECT_EQ(score.points[YearScore::RANK], 1000);
  EXPECT_EQ(score.points[YearScore::FLOORS], 100 * floors);
  // Floors and distinct models earn 100 points each: two floors and four models would make 100 + 7
  // + 1000 + 600 = 1707.
  EXPECT_EQ(score.total, 100 + 7 + 1000 + 100 * (floors + models));

  store.ranking_step = 1000;  // past the ladder's top
  EXPECT_EQ(YearScore::OfThisYear().figures[YearScore::RANK], Data::rankingEvaData().Length());
}

TEST_F(YearEndRules, TheLastYearsReportEndsTheGameOnceAndCarriesItsShopsOver) {
  // Reads the flag afresh at each call, so the same check serves before and after the ending.
  const auto hasEnded = [] {
    return (App().GetSysInt(SYSSAVEI::FLAG) & AppData::FLAG_ENDING) != 0;
  };
  const auto carriesTheBakery = [] {
    return App().GetSysBin(SYSSAVEB::DISCOVER_TENANT)[kBakery] == 1;
  };
  Data::chipModelData()[kBakery].category_ = ChipModelData::CATEGORY_FOOD_ELECTRIC;
  Store().chipModel_find[kBakery] = true;
  App().Save().SetInt(SAVEI::YEAR, Define::ENDING_YEAR - 1);
  EXPECT_FALSE(Simulation::AnnualReportClosed());
  EXPECT_FALSE(hasEnded());
  EXPECT_FALSE(carriesTheBakery());

  App().Save().SetInt(SAVEI::YEAR, Define::ENDING_YEAR);
  EXPECT_TRUE(Simulation::AnnualReportClosed());
  EXPECT_TRUE(hasEnded());
  EXPECT_EQ(App().Save().GetInt(SAVEI::ENDING), 1);
  EXPECT_EQ(App().GetSysInt(SYSSAVEI::OPEN_HIGHSPEED), 1);
  EXPECT_TRUE(carriesTheBakery());
  // The year is still the ending year, but the game has already ended, so a second close reports
  // no new ending.
  EXPECT_FALSE(Simulation::AnnualReportClosed());
}

}  // namespace
}  // namespace game
