// The store's own tick, run for a game year with stand-ins in place of every screen.

#include "game/store/simulation.h"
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

}  // namespace
}  // namespace game
