// The rules that fall due as the month's and the year's reports are shown.

#include "game/core/data/data.h"
#include "game/core/data/sales_bonus_data.h"
#include "game/store/define.h"
#include "game/store/shortcuts.h"
#include "game/store/simulation.h"
#include "game/store/store_flags.h"

namespace game {
namespace {

// Relies on the currency rewards standing side by side in the enum, from money to D-points.
bool IsCurrencyReward(int type) {
  return type >= SalesBonusData::REWARD_MONEY && type <= SalesBonusData::REWARD_DPOINT;
}

// Equalling the record changes nothing. The flag set here lasts until `ReportClosed` clears it.
void RecordBestProfit() {
  PlayerData& store = Store();
  const int profit = store.GetMonthProfit(Calendar().GetMonth());
  if (profit <= store.player_best_profit) return;
  store.player_best_profit = profit;
  store.flg_game |= PlayerData::GAME_SHOW_BEST_PROFIT;
}

void EndTheGame() {
  Store().CreateSecondGameParam();
  App().FlagOn(AppData::FLAG_ENDING);
  App().Save().SetInt(SAVEI::ENDING, 1);
  App().SetSysInt(SYSSAVEI::OPEN_HIGHSPEED, 1);
}

}  // namespace

// The report shows each kind of currency that the rungs passed pay out, once.
bool Simulation::ReportReachedTotals() {
  PlayerData& store = Store();
  if (!store.Ch_SalesBonus()) return false;
  store.tmp_totalSalesBonusLvUp = store.GetSaleBonusLvUp();
  Vector<int>& types = store.tmp_saleBonusRewardTypeList;
  // The bonus level has not risen yet, so the loop looks ahead from it: at level 4 with three
  // rungs passed it reads records 4, 5 and 6.
  for (int i = 0; i < store.tmp_totalSalesBonusLvUp; ++i) {
    const int type = Data::salesBonusData()[store.salesBonusLv + i].reward_type_;
    if (IsCurrencyReward(type) && !types.Contains(type)) types.Add(type);
  }
  return true;
}

// Asks again whether a bonus is due rather than relying on the totals page. What that page
// prepared is cleared even without a bonus, so the next report starts empty.
void Simulation::ReportReachedGraph() {
  PlayerData& store = Store();
  if (store.Ch_SalesBonus()) store.GetSalesBonusReward();
  store.tmp_totalSalesBonusLvUp = 0;
  store.tmp_saleBonusRewardTypeList.Clear();
  RecordBestProfit();
}

void Simulation::ReportClosed() {
  PlayerData& store = Store();
  store.flg_game &= ~PlayerData::GAME_SHOW_BEST_PROFIT;
  if (store.mode_middleWindow == PlayerData::MIDDLEWINDOW_MODE_SALE) {
    store.Cal_departSalePoint(PlayerData::SALEPID_MONTH);
  }
}

bool Simulation::AnnualReportClosed() {
  // The year is tested first, so that the report of an earlier year does not use up the one-time
  // mark.
  if (Calendar().GetYear() != Define::ENDING_YEAR) return false;
  if (!FirstTime(Store().flg_eventAct, PlayerData::EVENT_ACT_ENDING)) return false;
  EndTheGame();
  return true;
}

}  // namespace game
