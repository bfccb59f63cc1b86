// The store's own tick, run for a game year with stand-ins in place of every screen.

#include "game/store/simulation.h"

#include "game/core/data/gorrax_shop_data.h"
#include "game/store/store_commands.h"
#include "tests/game/customers/living_store.h"

namespace game {
namespace {

using Kind = StoreNotice::Kind;

class StoreYear : public LivingStore {
 protected:
  // Steps the store for a year; counts the weeks that asked to be saved.
  int RunAYear() {
    Simulation& simulation = Simulation::GetInstance();
    simulation.RestartStepCount();
    int savesDue = 0;
    RunUntil(CElapsedTime::YEAR_FRAME, [&] {
      if (simulation.TakeAutomaticSave()) ++savesDue;
    });
    return savesDue;
  }
};

TEST_F(StoreYear, EveryTickOfAYearRunsTheWholeStoreAndItsCalendar) {
  const int firstYear = Calendar().GetYear();
  const int weeksInAYear = CElapsedTime::WEEKS * CElapsedTime::MONTHS;

  EXPECT_EQ(RunAYear(), weeksInAYear);

  EXPECT_EQ(Calendar().GetYear(), firstYear + 1);
  EXPECT_EQ(viewer.calendarTicks, CElapsedTime::YEAR_FRAME);
  EXPECT_EQ(viewer.storeTicks, viewer.reportOffers);
  EXPECT_GT(viewer.storeTicks, 0);
  EXPECT_EQ(viewer.monthsBegun, CElapsedTime::MONTHS);
  EXPECT_EQ(viewer.Count(Kind::MONTH_BEGAN), CElapsedTime::MONTHS);
  EXPECT_EQ(viewer.Count(Kind::ANNUAL_REPORT), 1);
  EXPECT_GT(Simulation::GetInstance().StepCount(), 0);
}

// The new year has turned this year's accounts into last year's.
TEST_F(StoreYear, ShopsTakeMoneyAllYearWithNoScreen) {
  RunAYear();
  int monthsWithTakings = 0;
  for (int month = 0; month < CElapsedTime::MONTHS; ++month) {
    int64_t takings = 0;
    for (const auto& shop : Store().tenantData_v) {
      takings += shop->report_month_plus[PlayerData::LAST_YEAR][month];
    }
    if (takings > 0) ++monthsWithTakings;
  }
  EXPECT_EQ(monthsWithTakings, CElapsedTime::MONTHS);
}

// What one store left waiting is not the next one's: a new game started in the same run builds no
// expansion that was paid for before, plays no event that was waiting and saves no week that fell
// due in the last store.
TEST_F(StoreYear, ANewGameTakesOverNothingThatTheLastStoreLeftWaiting) {
  constexpr int kWaitingEvent = 1;
  constexpr int kModelInHand = 3;
  Simulation& simulation = Simulation::GetInstance();
  RunUntil(CElapsedTime::FRAME_NUM + 1);  // past a week's start, whose save is not taken
  ASSERT_TRUE(StoreCommands::OrderExpansion(0, {1, 1, 1}).WasDone());
  simulation.StackEvent(kWaitingEvent, Address{3, 9});
  InHand().buildId = kModelInHand;

  App().NewGame(0, "Nextoria");
  const CellArea newStore = TenantMap::GetSetSpaceAddress();
  for (const int kind : {GorraxShopData::ID_EXPAND_GROUND, GorraxShopData::ID_EXPAND_HOUSENUMBER,
                         GorraxShopData::ID_EXPAND_UNDERGROUND}) {
    StoreCommands::FinishExpansion(kind);
  }

  EXPECT_EQ(TenantMap::GetSetSpaceAddress(), newStore);
  EXPECT_TRUE(simulation.StackedEvents().empty());
  EXPECT_FALSE(simulation.TakeAutomaticSave());
  EXPECT_EQ(InHand().buildId, ModelInHand::kNoModel);
}

}  // namespace
}  // namespace game
