/*
 * Words the goal of a shop's next bonus level, read from its model's bonus rule.
 */
#include "game/screens/tenants/tenant_bonus.h"

#include "game/core/data/chip_model_data.h"
#include "game/core/data/data.h"
#include "game/core/data/tenant_bonus_data.h"
#include "game/screens/main/select_form.h"
#include "game/screens/runtime/form_texts.h"
#include "game/store/shortcuts.h"
#include "game/store/tenant_data.h"

namespace game::TenantBonus {

String ConditionText(const TenantData& shop) {
  if (shop.bonus_lv == TenantData::MAX_BONUS_LV) return FormTexts::LT("全て達成しました。");
  // Has to come before the lookup, since a negative id cannot index the rule table.
  if (shop.Model().bonusId_ < 0) return " ";

  const TenantBonusData& rule = Data::tenantBonusData()[shop.Model().bonusId_];
  const Array<int>& targets = rule.bonus_condition_value_;
  // Levels 0 to MAX_BONUS_LV - 1 map onto targets[0] to targets[1]. The top level was answered
  // above, so it never falls outside that range.
  const int target = Util::RateConvert(shop.bonus_lv, 0, TenantData::MAX_BONUS_LV - 1, targets[0],
                                       targets[1], true);
  const String text =
      FormTexts::LT(rule.bonusText_, String::ValueOf(target) + "\t" + rule.bonus_duration_);
  if (!SelectForm::DrawDebug()) return text;
  return text + " (" + shop.bonus_value + ":" + shop.bonus_duration_cnt + ")";
}

}  // namespace game::TenantBonus
