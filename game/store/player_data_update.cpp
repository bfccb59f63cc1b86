// What the store does on every tick and at the start of each week, month and year.

#include <algorithm>

#include "framework/base/log.h"
#include "game/building/tenant_map.h"
#include "game/core/data/all_data.h"
#include "game/store/questionnaire_manager.h"
#include "game/store/rival.h"
#include "game/store/shortcuts.h"
#include "game/store/store_viewer.h"
#include "game/store/tenant_data.h"
#include "game/store/vip_manager.h"
#include "game/vehicles/vehicle_manager.h"

namespace game {
namespace {

// Moves the store through time: Update on every tick, the others at the start of a week, month or
// year. The monthly step books upkeep and salaries, settles the sale battle, and records totals
// for the history. Several steps depend on their order, since notices and totals read what earlier
// ones have entered. Looking back from month 0 also requires Update_year to have run before
// Update_month.
constexpr int kIconJumpCycle = 5;
// Weeks count from 0, so vehicles are started in the first two weeks of a month.
constexpr int kWeeksWithVehicles = 2;
constexpr int kSnowNotices = 2;
constexpr int kRainNotices = 3;

struct SaleBattle {
  int month;  // counted from 1
  int talk;
  int notice;
};
// Months here count from 1 while the calendar counts from 0, which is why Update_month passes
// month + 1.
constexpr SaleBattle kSaleBattles[] = {
    {Define::SALE_BATTLE_MONTH[0], TalkData::TALK_MSG_ID_INITSALE_SUMMER,
     PopupData::ID_SUMMER_SALE},
    {Define::SALE_BATTLE_MONTH[1], TalkData::TALK_MSG_ID_INITSALE_WINTER,
     PopupData::ID_WINTER_SALE}};

void CountDownRankReminder(PlayerData& store, int elapsed) {
  // Silent once the reminder has been shown, or when no delay is running. DepartRankUp sets both
  // for the next level.
  if (store.flg_nextRankWatch || store.nextRank_cnt < 1) return;
  if (store.depart_lv == Define::DEPART_MAX_LV) return;
  store.nextRank_cnt -= elapsed;
  // A long tick may overshoot: 30 left and 50 elapsed give -20, which still triggers the reminder
  // and is then set to 0.
  if (store.nextRank_cnt >= 1) return;
  store.flg_nextRankWatch = true;
  store.nextRank_cnt = 0;
  Tell::Talk(TalkData::TALK_MSG_ID_REACH_RANK);
  Tell::Window(StoreNotice::Kind::RANK_UP, RANKUP_REMINDER);
}

void AnnounceWeather(int weather) {
  if (weather == PlayerData::WEATHER_SNOW) {
    // The random number is added to the first id, so the notices of one weather must have
    // consecutive ids.
    Tell::InfoBar(PopupData::ID_SNOW_1 + AppData::Random(kSnowNotices));
  } else if (weather == PlayerData::WEATHER_RAIN) {
    Tell::InfoBar(PopupData::ID_RAIN_1 + AppData::Random(kRainNotices));
  }
}

// Books the cost and takes the money together, so that report and balance agree. It counts towards
// the benefit total, from which AnnounceRunningCosts reads.
void PayRunningCost(PlayerData& store, int amount, int category) {
  store.AddReportMonthMinus(amount, category, true);
  App().SubMoney(amount);
}

void PayTransportUpkeep(PlayerData& store) {
  for (const Tenant& cell : TenantMap::GetInstance().Cells()) {
    if (!cell.flg_exist) continue;
    if (cell.HasType(Tenant::TYPE_ELEVATOR)) {
      PayRunningCost(store, cell.Model().upkeep_[0], PlayerData::REPORT_TENANT);
    }
    // Independent of the elevator test: a cell that has both pays for both.
    if (cell.chip_step)
      PayRunningCost(store, cell.chip_step->upkeep_[0], PlayerData::REPORT_TENANT);
  }
}

void PaySalaries(PlayerData& store) {
  for (const int clerkId : store.clerk_id) {
    // Places without a clerk remain in the list and cost nothing.
    if (clerkId == PlayerData::CLERK_ID_NONE) continue;
    PayRunningCost(store, Data::clerkData()[clerkId].salary_, PlayerData::REPORT_CLERK);
  }
}

void AnnounceRunningCosts(const PlayerData& store, int month) {
  const auto& benefit = store.player_income[PlayerData::THIS_YEAR][PlayerData::REPORT_BENEFIT];
  // Reads the total expense booked for the month so far, so it has to follow the payments.
  const int costs = benefit[month][PlayerData::EXPENSE];
  Tell::InfoBar(PopupData::ID_MONTHLY_UPKEEP, String("<co=ff0000>") + costs + "</co>");
}

void PushFront(Months& history, int newest) {
  // Moves the entries back by one and drops the oldest: 5, 3, 2 with a new 7 becomes 7, 5, 3.
  std::shift_right(history.begin(), history.end(), 1);
  history[0] = newest;
}

void RecordMonthEndTotals(PlayerData& store) {
  // The totals are recalculated first; otherwise the history would receive those of the last
  // calculation.
  store.SetDapartData();
  PushFront(store.depart_month_quality, store.depart_quality);
  PushFront(store.depart_month_topic, store.depart_topic);
}

void HoldSaleBattle(PlayerData& store, const SaleBattle& battle) {
  Tell::Talk(battle.talk);
  store.Cal_departSalePoint(PlayerData::SALEPID_MONTH);
  store.flg_showSaleBattleGauge = false;
  // Reaching the full value exactly is a win. The gauge keeps its value here and is emptied by
  // CloseSaleBattle.
  store.saleBattleResult = store.saleBattleGauge_value >= PlayerData::SALE_BATTLE_GAUGE_FULL;
  Tell::Window(StoreNotice::Kind::SALE_BATTLE_RESULT);
  Tell::InfoBar(battle.notice);
}

}  // namespace

void PlayerData::Update(int elapsed) {
  // Asked once and handed on, so that all shops see the same answer within a tick.
  const bool closingTime = ChReturnHour();
  for (const TenantDataPtr& shop : tenantData_v) shop->Update(closingTime);
  // The counter runs from 0 to 4 and starts again.
  if (tBonus_jump.Update()) tBonus_jumpCnt = (tBonus_jumpCnt + 1) % kIconJumpCycle;
  UpdateFever();
  CountDownRankReminder(*this, elapsed);
}

void PlayerData::Update_chEvent() {
  // Tested before FirstTime, so that the rival's first appearance is not considered at a level
  // that is too low.
  if (depart_lv < Define::RIVAL_INIT_APPEAR_DEPART_LV) return;
  if (FirstTime(flg_eventAct, EVENT_ACT_RIVALAPPEAR)) Rival::GetInstance().AppearFirst();
}

// Rings the chime on the last tick before closing time.
void PlayerData::Update_chEventNext() {
  // The store is open now and closed one tick later, which is true for a single tick per closing.
  if (ChReturnHour() || !ChReturnHour(Calendar().GetWeek(), Calendar().GetTickOfWeek() + 1)) return;
  App().PlaySe(AppData::RESSOUND_SE_CHIME_MP);
  Tell::InfoBar(PopupData::ID_DEPART_CLOSE);
}

void PlayerData::Update_ef() {
  for (EffectObj& firework : ef_firework) firework.Update();
}

void PlayerData::Update_year() {
  // Must be copied before the next line empties this year's report, or last year's figures would
  // be lost.
  player_income[LAST_YEAR] = player_income[THIS_YEAR];
  player_income[THIS_YEAR] = {};
  depart_month_numCostomer.Fill(0);
  depart_month_heartGet.Fill(0);
  for (const TenantDataPtr& shop : tenantData_v) shop->Update_year();
  numCustomer_year = 0;
  flg_initAnnualReport = false;
  flg_initRankingReport = false;
}

void PlayerData::Update_month() {
  Log::Info("UPDATE MONTH");
  const int month = Calendar().GetMonth();
  SetNowWeather();
  AnnounceWeather(now_weather);
  depart_month_numCostomer[month] = 0;
  depart_month_heartGet[month] = 0;

  Log::Info(String(" TENANTDATA_V SIZE : ") + tenantData_v.Size());
  for (const TenantDataPtr& shop : tenantData_v) shop->Update_month();
  // Shops, transport and clerks come before the announcement, which would otherwise miss their
  // costs. They are booked to the month that has just begun.
  PayTransportUpkeep(*this);
  PaySalaries(*this);
  AnnounceRunningCosts(*this, month);

  flg_middleWindow = false;
  SetCustomerInRivalDepart();
  // Compares the month that has ended, as the new one has hardly any income yet.
  depart_topMonthIncome = std::max(depart_topMonthIncome, GetMonthIncome(REPORT_TENANT, 1));
  QuestionnaireManager::GetInstance().flag_ = 0;
  Ch_SaleBattle(month + 1);
  flg_initRankingReport = false;
  VipManager::GetInstance().Update_month();
  VipManager::GetInstance().CheckNewVip();
  RecordMonthEndTotals(*this);
  GetCustomerQualityLvUpReward();
  flg_eventAct3 &= ~EVENT_ACT3_ESTER_EGG;
}

void PlayerData::Update_week() {
  Log::Info("UPDATE WEEK");
  const int week = Calendar().GetWeek();
  Update_business();
  if (week < kWeeksWithVehicles) VehicleManager::GetInstance().Start_vehicle();
  if (rival_cntWeek > 0) --rival_cntWeek;
  // The number of customers still to come is renewed in the first week of a month and left alone
  // in the others.
  if (week == 0) {
    now_customer_comeLeft = GetMonthlyCustomerComeLeft();
    Log::Info(String("[ RESET CUSTOMER CAN COME TO : ") + now_customer_comeLeft);
    SetMonthlyCustomerComeLeft();
  }
  UpdateMonthlyAdvertiseBonus();
  QuestionnaireManager::GetInstance().Update_week();
  QuestionnaireManager::GetInstance().Update(true);
}

void PlayerData::Ch_SaleBattle(int nowMonth) {
  if (depart_lv == 0) return;
  for (const SaleBattle& battle : kSaleBattles) {
    // For a battle in month 8, month 6 announces the preparation, month 7 the coming sale, and
    // month 8 holds it. The gauge is shown from month 6 until the battle.
    const int monthsLeft = battle.month - nowMonth;
    if (monthsLeft == 0) {
      HoldSaleBattle(*this, battle);
    } else if (monthsLeft == 1 || monthsLeft == 2) {
      Tell::InfoBar(monthsLeft == 1 ? PopupData::ID_NEXT_MONTH_SALE : PopupData::ID_PREPARE_SALE);
      flg_showSaleBattleGauge = true;
    } else if (nowMonth == battle.month % CElapsedTime::MONTHS + 1) {
      // The month after wraps round the year: for a battle in month 12, 12 % 12 + 1 gives 1.
      saleBattleResult = false;  // a win draws crowds for one month
    }
  }
}

void PlayerData::CloseSaleBattle() {
  flg_showSaleBattleGauge = false;
  saleBattleGauge_value = 0;
}

void PlayerData::PayEventLoss(int amount) {
  // Kept out of the benefit total, so a loss from an event does not lower the month's profit,
  // although the money is still taken.
  AddReportMonthMinus(amount, REPORT_ELSE, /*countsAsBenefit=*/false);
  App().SubMoney(amount);
}

void PlayerData::SetDapartData() {
  // Starting from zero makes the result independent of earlier calls; it runs both after loading
  // and at each month's start.
  depart_quality = 0;
  depart_topic = 0;
  depart_upkeep = 0;
  double prices = 0;
  for (const TenantDataPtr& shop : tenantData_v) {
    depart_quality += shop->GetQuality();
    depart_topic += shop->GetTopic();
    depart_upkeep += shop->GetUpkeep();
    prices += shop->GetIncome();
  }
  // Without shops there is nothing to divide by, so the average is 0.
  depart_averageIncome = tenantData_v.IsEmpty() ? 0 : prices / tenantData_v.Size();
}

void PlayerData::GetCustomerQualityLvUpReward() {
  for (CustomerData* customer : GetFoundCustomers()) {
    // Zero means that no reward is waiting for this customer.
    if (customer->regist_reward_value == 0) continue;
    Log::Info("+0+0+0+0+ GET QUALITY LVUP REWARD");
    customer->GetQualityLvUpReward();
  }
}

}  // namespace game
