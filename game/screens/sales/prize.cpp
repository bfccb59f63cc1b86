/*
 * Turns a prize into text and hands it to the store, with `type` deciding whether `value` is a
 * table index or an amount. Claiming the special ranking is a separate step that leaves Prize
 * untouched.
 */
#include "game/screens/sales/prize.h"

#include "game/core/data/chip_model_data.h"
#include "game/core/data/data.h"
#include "game/screens/runtime/form_texts.h"
#include "game/store/shortcuts.h"
#include "game/store/special_ranking_manager.h"

namespace game {

String Prize::Text() const {
  switch (type) {
    case REWARD_TENANT:
      return FormTexts::LT(Data::chipModelData()[value].name_);
    case REWARD_MONEY:
      return "<pic=pic_icon_money>" + FormTexts::YEN(value);
    case REWARD_HEART:
      return "<pic=pic_icon_heart>" + FormTexts::YEN(value, FormTexts::LT("個"));
    case REWARD_DPOINT:
      return "<pic=pic_icon_dPoint>" + FormTexts::YEN(value, FormTexts::LT("個"));
    // NONE ends here, so its `value` of -1 never indexes the chip table.
    default:
      return "0";
  }
}

void Prize::Grant() const {
  switch (type) {
    case REWARD_TENANT:
      Store().AddTenantBuildableNum(value, 1);
      break;
    // Money is entered in the report under REPORT_ELSE without counting as benefit, and added to
    // the balance by a second call.
    case REWARD_MONEY:
      Store().AddReportMonthPlus(value, PlayerData::REPORT_ELSE, /*countsAsBenefit=*/false);
      App().AddMoney(value);
      break;
    case REWARD_HEART:
      App().AddHeart(value);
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
  // The reward is taken before LevelUp() moves the goal on.
  ladder.GetReward();
  ladder.LevelUp();
}

}  // namespace game
