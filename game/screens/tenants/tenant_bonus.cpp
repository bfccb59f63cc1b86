#include "game/screens/tenants/tenant_bonus.h"

#include "framework/base/log.h"
#include "game/core/data/chip_model_data.h"
#include "game/core/data/data.h"
#include "game/core/data/menu_data.h"
#include "game/core/data/talk_data.h"
#include "game/core/data/tenant_bonus_data.h"
#include "game/core/screen_bridge.h"
#include "game/screens/main/select_form.h"
#include "game/screens/runtime/form_texts.h"
#include "game/store/shortcuts.h"
#include "game/store/tenant_data.h"

namespace game::TenantBonus {
namespace {

const TenantBonusData& RuleOf(const TenantData& shop) {
  return Data::tenantBonusData()[shop.Model().bonusId_];
}

void GiveSaleTicket(int saleId) {
  ++Store().saleType_num[saleId];
  if (Store().menu_find[MenuData::ID_EVENT]) return;
  AppData::Push(Screens::Talk(TalkData::TALK_MSG_ID_UNLOCK_EVENT));
  Store().UnlockMenu(MenuData::ID_EVENT, true);
}

}  // namespace

bool RaiseEarnedLevel(TenantData& shop) {
  if (shop.bonus_lv >= TenantData::MAX_BONUS_LV || !shop.Check(TenantData::FLG_BONUS_LV_UP)) {
    return false;
  }
  Log::Info("ﾃﾅﾝﾄﾎﾞｰﾅｽレベルアップ！！");
  shop.flag_ &= ~TenantData::FLG_BONUS_LV_UP;
  ++shop.bonus_lv;
  shop.bonus_value = 0;
  shop.bonus_duration_cnt = RuleOf(shop).bonus_duration_;
  return true;
}

int RewardAmount(const TenantData& shop) { return shop.bonus_lv * shop.Model().rewardValue_; }

void PayReward(const TenantData& shop) {
  const int amount = RewardAmount(shop);
  switch (shop.Model().rewardType_) {
    case ChipModelData::REWARD_TYPE_EVENTBOX:
      GiveSaleTicket(shop.Model().reward_saleId_);
      break;
    case ChipModelData::REWARD_TYPE_HEART:
      App().AddHeart(amount);
      Store().depart_month_heartGet[Calendar().GetMonth()] += amount;
      break;
    case ChipModelData::REWARD_TYPE_DPOINT:
      App().AddDPoint(amount);
      break;
    case ChipModelData::REWARD_TYPE_FEVER:
      Store().Cal_departSalePoint(PlayerData::SALEPID_TENANT_BONUS, amount);
      break;
    default:
      break;
  }
}

String ConditionText(const TenantData& shop) {
  if (shop.bonus_lv == TenantData::MAX_BONUS_LV) return FormTexts::LT("全て達成しました。");
  if (shop.Model().bonusId_ < 0) return " ";

  const TenantBonusData& rule = RuleOf(shop);
  const Array<int>& targets = rule.bonus_condition_value_;
  const int target = Util::RateConvert(shop.bonus_lv, 0, TenantData::MAX_BONUS_LV - 1, targets[0],
                                       targets[1], true);
  const String text =
      FormTexts::LT(rule.bonusText_, String::ValueOf(target) + "\t" + rule.bonus_duration_);
  if (!SelectForm::DrawDebug()) return text;
  return text + " (" + shop.bonus_value + ":" + shop.bonus_duration_cnt + ")";
}

}  // namespace game::TenantBonus
