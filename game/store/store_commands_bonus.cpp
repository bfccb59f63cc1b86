// The bonus levels that a shop's business earns, collected and paid as its details show them.

#include "framework/base/log.h"
#include "game/core/data/chip_model_data.h"
#include "game/core/data/data.h"
#include "game/core/data/menu_data.h"
#include "game/core/data/talk_data.h"
#include "game/core/data/tenant_bonus_data.h"
#include "game/store/shortcuts.h"
#include "game/store/store_commands.h"
#include "game/store/store_viewer.h"
#include "game/store/tenant_data.h"

namespace game {
namespace {

const TenantBonusData& RuleOf(const TenantData& shop) {
  return Data::tenantBonusData()[shop.Model().bonusId_];
}

// The store's first ticket of a sale brings the event menu, and a talk that explains it. The
// ticket and the talk do not depend on each other, so one order serves both the end of the
// window's firework and its closing.
void GiveSaleTicket(int saleId) {
  ++Store().saleType_num[saleId];
  if (Store().menu_find[MenuData::ID_EVENT]) return;
  Tell::WindowOnTop({.kind = StoreNotice::Kind::TALK, .id = TalkData::TALK_MSG_ID_UNLOCK_EVENT});
  Store().UnlockMenu(MenuData::ID_EVENT, true);
}

}  // namespace

bool StoreCommands::CollectBonusLevel(TenantData& shop) {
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

void StoreCommands::PayBonusReward(const TenantData& shop) {
  const int amount = shop.BonusReward();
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

}  // namespace game
