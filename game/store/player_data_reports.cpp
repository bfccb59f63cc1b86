// The two-year income report, and the ladder of monthly sales targets.

#include "game/core/data/data.h"
#include "game/core/data/popup_data.h"
#include "game/core/data/sales_bonus_data.h"
#include "game/store/player_data.h"
#include "game/store/store_viewer.h"

namespace game {
namespace {

// Books amounts into the current month of this year's report and reads them back for monthly
// figures and the sales ladder. An entry goes to its category and, if asked, also to
// REPORT_BENEFIT, the total from which profit and sales bonus are taken. GetSaleBonusLvUp counts
// the rungs reached without changing anything; GetSalesBonusReward then climbs them.
void Enter(PlayerData& store, int column, int value, int category, bool countsAsBenefit) {
  PlayerData::YearReport& report = store.player_income[PlayerData::THIS_YEAR];
  const int month = CElapsedTime::GetInstance().GetMonth();
  report[category][month][column] += value;
  if (countsAsBenefit) report[PlayerData::REPORT_BENEFIT][month][column] += value;
}

}  // namespace

void PlayerData::AddReportMonthPlus(int value, int category, bool countsAsBenefit) {
  Enter(*this, INCOME, value, category, countsAsBenefit);
}

void PlayerData::AddReportMonthMinus(int value, int category, bool countsAsBenefit) {
  Enter(*this, EXPENSE, value, category, countsAsBenefit);
}

int PlayerData::GetMonthIncome(int category, int monthsAgo) const {
  // One month before month 0 is -1, which becomes index 11 of last year. In that case Update_year
  // must already have moved the old report there.
  const int month = CElapsedTime::GetInstance().GetMonth() - monthsAgo;
  if (month >= 0) return player_income[THIS_YEAR][category][month][INCOME];
  return player_income[LAST_YEAR][category][month + CElapsedTime::MONTHS][INCOME];
}

int PlayerData::GetMonthProfit(int month) const {
  const auto& totals = player_income[THIS_YEAR][REPORT_BENEFIT][month];
  return totals[INCOME] - totals[EXPENSE];
}

bool PlayerData::Ch_SalesBonus() const { return GetSaleBonusLvUp() > 0; }

int PlayerData::GetSaleBonusLvUp() const {
  const int sales = GetMonthIncome(REPORT_BENEFIT);
  int rungs = 0;
  // Ends at the first missed target or past the last rung. With targets 100, 200 and 400, sales of
  // 250 reach two rungs.
  while (const SalesBonusData* rung = Data::salesBonusData().Find(salesBonusLv + rungs)) {
    if (sales < rung->targetSales_) break;
    ++rungs;
  }
  return rungs;
}

void PlayerData::GetSalesBonusReward() {
  constexpr FixedArray kNoticeByRewardType{PopupData::ID_MONTHLY_SALEBONUS_MONEY,
                                           PopupData::ID_MONTHLY_SALEBONUS_HEART,
                                           PopupData::ID_MONTHLY_SALEBONUS_DPOINT};
  FixedArray<int, kNoticeByRewardType.Length()> rewards;
  // The count is taken once, since climbing moves the level it starts from.
  for (int rungs = GetSaleBonusLvUp(); rungs > 0; --rungs) {
    const SalesBonusData& rung = Data::salesBonusData()[salesBonusLv++];
    // A rung with an unknown reward type is still climbed.
    if (rewards.HasIndex(rung.reward_type_)) rewards[rung.reward_type_] += rung.reward_value_;
  }
  for (int type = 0; type < rewards.Length(); ++type) {
    if (rewards[type] > 0) Tell::InfoBar(kNoticeByRewardType[type], "", rewards[type]);
  }
}

}  // namespace game
