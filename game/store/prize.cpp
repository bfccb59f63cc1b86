/*
 * Pays out a prize according to its kind; a prize of kind NONE matches no case and changes
 * nothing. For the special ranking, the reward is opened before the level goes up.
 */
#include "game/store/prize.h"

#include "game/store/shortcuts.h"
#include "game/store/special_ranking_manager.h"

namespace game {

void Prize::Grant() const {
  switch (type) {
    case REWARD_TENANT:
      Store().AddTenantBuildableNum(value, 1);
      break;
    case REWARD_MONEY:
      Store().AddReportMonthPlus(value, PlayerData::REPORT_ELSE, /*countsAsBenefit=*/false);
      App().AddMoney(value);
      break;
    case REWARD_HEART:
      App().AddHeart(value);
      // Adds to the month's tally, so several heart prizes in one month sum up.
      Store().depart_month_heartGet[Calendar().GetMonth()] += value;
      break;
    case REWARD_DPOINT:
      App().AddDPoint(value);
      break;
  }
}

void ClaimSpecialRanking() {
  SpecialRankingManager& ladder = SpecialRankingManager::GetInstance();
  if (!ladder.CheckCompleteCondition()) return;
  ladder.GetReward();
  ladder.LevelUp();
}

}  // namespace game
