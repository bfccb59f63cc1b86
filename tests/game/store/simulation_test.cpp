// The store's own tick, run for a game year with stand-ins in place of every screen.

#include "game/store/simulation.h"

#include <algorithm>
#include <string>

#include "game/core/data/gorrax_shop_data.h"
#include "game/core/data/talk_data.h"
#include "game/store/define.h"
#include "game/store/store_commands.h"
#include "game/store/store_flags.h"
#include "game/store/tenant_data.h"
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
  EXPECT_EQ(viewer.storeTicks, CElapsedTime::YEAR_FRAME);
  EXPECT_EQ(viewer.Count(Kind::MONTHLY_REPORT), CElapsedTime::MONTHS);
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

// Next month's weather is drawn as the month's report opens, with no screen to show it, and becomes
// the weather when the month changes. Weights that leave only cloud to draw make the draw certain.
TEST_F(StoreYear, TheReportForecastsNextMonthsWeatherAndTheNewMonthHasIt) {
  using Weights = FixedArray<int, 3>;
  PlayerData& store = Store();
  store.now_weather = PlayerData::WEATHER_SUN;
  store.next_weather = PlayerData::WEATHER_SUN;
  store.nowWeather_point = {0, 1, 0};
  const int reportOpens = CElapsedTime::MONTH_FRAME - store.MonthlyReportLength();

  RunUntil(reportOpens - 1);
  EXPECT_EQ(store.next_weather, PlayerData::WEATHER_SUN);
  EXPECT_EQ(viewer.Count(Kind::MONTHLY_REPORT), 0);

  RunUntil(reportOpens);
  EXPECT_EQ(viewer.Count(Kind::MONTHLY_REPORT), 1);
  EXPECT_EQ(store.next_weather, PlayerData::WEATHER_CLOUD);
  EXPECT_EQ(store.now_weather, PlayerData::WEATHER_SUN);
  // Cloud loses twice its rate and is held at 1; sun and rain each gain their own.
  EXPECT_EQ(store.nowWeather_point, (Weights{70, 1, 10}));

  RunUntil(CElapsedTime::MONTH_FRAME);
  EXPECT_EQ(viewer.Count(Kind::MONTHLY_REPORT), 1);
  EXPECT_EQ(store.now_weather, PlayerData::WEATHER_CLOUD);
}

// What one store left waiting is not the next one's: a new game started in the same run builds no
// expansion that was paid for before, plays no event that was waiting and saves no week that fell
// due in the last store.
TEST_F(StoreYear, ANewGameTakesOverNothingThatTheLastStoreLeftWaiting) {
  constexpr int kWaitingEvent = 1;
  constexpr int kModelInHand = 3;
  Simulation& simulation = Simulation::GetInstance();
  RunUntil(CElapsedTime::FRAME_NUM + 1);  // past a week's start, whose save is not taken
  Store().depart_lv = Define::DEPART_MAX_LV;
  App().AddMoney(StoreCommands::ExpansionPrice({1, 1, 1}));
  ASSERT_TRUE(StoreCommands::OrderExpansion({1, 1, 1}).WasDone());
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

// A shop that has earned its next service slot, whose icon over it offers to open the slot.
class ServiceIcon : public LivingStore {
 protected:
  ServiceIcon() {
    const auto offersServices = [](const Tenant* cell) { return cell->Model().num_itemEquip > 0; };
    const auto found = std::ranges::find_if(shops, offersServices);
    EXPECT_NE(found, shops.end());
    cell = *found;
    TenantData& shop = *cell->tenantData;
    shop.slot_point = Define::SLOT_TORELEASE_VALUE[shop.slot_Lv];
    shop.flag_ &= ~TenantData::FLG_SLOT_GAUGE;
    Store().flg_eventAct2 &= ~PlayerData::EVENT_ACT2_INIT_SDEVELOP;
  }

  Address At() const { return {cell->house_number, cell->floor}; }

  static int ServiceTalks() {
    const std::string talk = "Talk " + std::to_string(TalkData::TALK_MSG_ID_INIT_SDEVELOP) + " ";
    return static_cast<int>(std::ranges::count_if(
        test::StandIns().calls, [&](const std::string& call) { return call.starts_with(talk); }));
  }

  static void ShowFor(Address at, int frames) {
    for (int frame = 0; frame < frames; ++frame) Simulation::ServiceIconsShown({at});
  }

  Tenant* cell = nullptr;
};

// With no screen nothing tells of a shown icon: the store acts as if the view never showed it.
TEST_F(ServiceIcon, WithNoViewTheIconIsNeverOnShowAndNobodyExplainsServices) {
  RunUntil(2 * Define::SERVICE_ICON_SHOW_FRAME);
  EXPECT_EQ(cell->cnt_serviceIcon, 0);
  EXPECT_FALSE(cell->IsServiceIconOnShow());
  EXPECT_EQ(ServiceTalks(), 0);
}

// The count goes by the frames that showed the icon, not by the store's ticks.
TEST_F(ServiceIcon, TheFirstShownFrameExplainsServicesOnceAndTheIconFadesAfterItsFrames) {
  ShowFor(At(), 1);
  EXPECT_TRUE(cell->IsServiceIconOnShow());
  RunUntil(tick + 1);
  EXPECT_EQ(ServiceTalks(), 1);
  EXPECT_TRUE(Store().flg_eventAct2 & PlayerData::EVENT_ACT2_INIT_SDEVELOP);

  RunUntil(tick + Define::SERVICE_ICON_SHOW_FRAME);
  EXPECT_EQ(cell->cnt_serviceIcon, 1);
  ShowFor(At(), Define::SERVICE_ICON_SHOW_FRAME - 2);
  EXPECT_TRUE(cell->IsServiceIconOnShow());
  ShowFor(At(), 1);
  EXPECT_FALSE(cell->IsServiceIconOnShow());
  ShowFor(At(), 1);
  EXPECT_EQ(cell->cnt_serviceIcon, Define::SERVICE_ICON_SHOW_FRAME);
  RunUntil(tick + 1);
  EXPECT_EQ(ServiceTalks(), 1);
}

// The view tells of the icons that its draw shows: over the origins of shops in view whose gauge
// is not filling.
TEST_F(ServiceIcon, TheViewFindsTheIconsThatItsDrawShows) {
  for (Tenant& any : Building().Cells()) any.flg_inDisplay = true;
  EXPECT_EQ(Building().ServiceIconsInView(), std::vector<Address>{At()});

  cell->tenantData->flag_ |= TenantData::FLG_SLOT_GAUGE;
  EXPECT_TRUE(Building().ServiceIconsInView().empty());
  cell->tenantData->flag_ &= ~TenantData::FLG_SLOT_GAUGE;

  cell->flg_inDisplay = false;
  EXPECT_TRUE(Building().ServiceIconsInView().empty());
}

// A shop's opening effect runs only for the frames that show the shop's icons, counted with no
// drawing; a store stepped with no screen keeps it whole.
TEST_F(ServiceIcon, TheOpeningEffectRunsForTheFramesThatShowTheShop) {
  constexpr int kFrames = 2;
  int& framesLeft = cell->tenantData->sale_effect_cnt;
  framesLeft = kFrames;
  RunUntil(tick + 1);
  EXPECT_EQ(framesLeft, kFrames);

  cell->flg_inDisplay = false;
  Building().CountSaleEffectsShown();
  EXPECT_EQ(framesLeft, kFrames) << "a shop out of view shows no effect";

  cell->flg_inDisplay = true;
  for (int frame = 0; frame <= kFrames; ++frame) Building().CountSaleEffectsShown();
  EXPECT_EQ(framesLeft, 0);
}

}  // namespace
}  // namespace game
