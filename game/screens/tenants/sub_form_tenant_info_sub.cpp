/*
 * Runs the window of one shop: it copies the shop's state into the fields that the layout is bound
 * to, and passes level-ups and bonus rewards on to StoreCommands. ReadShop fills everything, on
 * opening and after a level-up, while ReadFigures refreshes on each update the part that can
 * change meanwhile. A bonus level collected on opening starts a firework, and its reward is paid
 * when that ends or the window closes.
 */
#include "game/screens/tenants/sub_form_tenant_info_sub.h"

#include <utility>

#include "game/building/tenant.h"
#include "game/core/data/chip_model_data.h"
#include "game/core/data/data.h"
#include "game/core/data/sale_data.h"
#include "game/screens/runtime/screen_makers.h"
#include "game/screens/tenants/shop_widgets.h"
#include "game/screens/tenants/sub_form_tenant_bonus_info_sub.h"
#include "game/screens/tenants/tenant_bonus.h"
#include "game/store/shortcuts.h"
#include "game/store/store_commands.h"
#include "game/store/store_viewer.h"
#include "game/store/tenant_data.h"

namespace game {
namespace {

// Levels count from 0, so the last one is one below the maximum: with a maximum of 5, a tenant_lv
// of 4 is the top.
bool IsAtTopLevel(const TenantData& shop) { return shop.tenant_lv >= Define::TENANT_LV_MAX - 1; }

// A service counts only if its slot is released and it is switched on. Bit n of slot_release
// stands for slot n: a value of 5 releases slots 0 and 2, and if only slot 2 is on, the result is
// 1.
int CountRunningServices(const TenantData& shop) {
  int running = 0;
  for (int slot = 0; slot < shop.num_serviceEquip; ++slot) {
    if ((shop.slot_release & 1 << slot) != 0 && shop.service_onOff[slot]) ++running;
  }
  return running;
}

}  // namespace

SubFormTenantInfoSub::SubFormTenantInfoSub(Tenant& tenant)
    : tmp_tenant_(&tenant), openingPress_(OpeningPress::Latest()) {
  const ChipModelData& model = tenant.Model();
  type_imgID_ = model.kind_;
  compatFrame_ = CompatFrameOf(tenant);
  // Without a bonus the type stays kNoReward, and BonusLevels then draws no icons.
  if (model.bonusId_ >= 0) rewardType_ = model.rewardType_;
  if (rewardType_ == ChipModelData::REWARD_TYPE_EVENTBOX) {
    ticketImage_ = Data::saleData()[model.reward_saleId_].img_;
  }
  // Must come before ReadShop, so that bonusLevel_ already holds the raised level and the firework
  // lights over the icon just earned.
  showEffect = StoreCommands::CollectBonusLevel(Shop());
  ReadShop();
}

TenantData& SubFormTenantInfoSub::Shop() const { return Deref(Deref(tmp_tenant_).tenantData); }

void SubFormTenantInfoSub::ReadShop() {
  TenantData& shop = Shop();
  shop.SetParamData();
  tenantName_ = tmp_tenant_->GetTenantDetailName();
  showQualify_ = shop.Check(TenantData::FLG_QUALIFY_RANKING);
  showButton_ = tmp_tenant_->construction_cnt < 1;
  requireDPoint_ = IsAtTopLevel(shop) ? "MAX" : Comma(shop.GetRequireDPoint());

  const int sales = shop.report_month_plus[PlayerData::THIS_YEAR][Calendar().GetMonth()];
  infoText1_ = LT("来店人数") + " : " + shop.tenant_numCustomer;
  infoText2_ = LT("売上") + " : " + YEN(sales);

  explain_ = TenantBonus::ConditionText(shop);
  bonusLevel_ = shop.bonus_lv;
  rewardAmount_ = shop.BonusReward();
  ReadFigures();
}

// What the screens above this one can change.
void SubFormTenantInfoSub::ReadFigures() {
  const TenantData& shop = Shop();
  income_ = YEN(shop.GetIncome());
  quality_ = YEN("P", shop.GetQuality());
  topic_ = YEN("P", shop.GetTopic());
  currentStock_ = shop.stock;
  maxStock_ = shop.GetStock_max();
  upkeep_ = shop.GetUpkeep();
  canPayDPoint_ = App().CheckDPoint(shop.GetRequireDPoint());
  totalUsingService_ = String::ValueOf(CountRunningServices(shop)) + "/" + shop.slot_Lv;
  showNewSlot_ = shop.slot_new_mark > 0;
}

void SubFormTenantInfoSub::OnUpdate() {
  if (showEffect) StepFirework();
  ReadFigures();
  if (AppData::IsPushSoftLabel(SoftLabel::BONUSINFO)) {
    Push(std::make_shared<SubFormTenantBonusInfoSub>(*tmp_tenant_));
  }
}

void SubFormTenantInfoSub::StepFirework() {
  constexpr int kChimeFrame = 7;
  ++fireworkFrame_;
  if (fireworkFrame_ == kChimeFrame) App().PlaySe(AppData::RESSOUND_SE_00_KIRAN1);
  // The last frame is met once, because the payment below clears showEffect and OnUpdate then
  // stops calling this.
  if (fireworkFrame_ != kFireworkFrames) return;
  // The firework ends at no press of the player's, who may be about to press Level Up: the talk
  // that a first ticket brings comes unasked.
  const Tell::Unasked unasked;
  GetBonusReWard();
}

// At the end of the firework or on closing, whichever comes first.
void SubFormTenantInfoSub::GetBonusReWard() {
  // The flag is cleared before the payment, so the reward is paid once even though OnFinish calls
  // this again after the firework.
  if (std::exchange(showEffect, false)) StoreCommands::PayBonusReward(Shop());
}

// The level costs points at once, so the second tap of a double tap that opened the window
// presses neither button.
bool SubFormTenantInfoSub::OnTouch(Key::ID key) {
  if (!showButton_ || openingPress_.LatestCameTooSoon()) return false;
  if (key == kLevelUp) LevelUp();
  if (key == kServices) {
    App().PlaySe(AppData::RESSOUND_SE_BUTTON);
    if (showNewSlot_) ReadShop();
    Push(Screens::TenantServices(*tmp_tenant_));
  }
  return false;
}

void SubFormTenantInfoSub::LevelUp() {
  const CommandResult raised = StoreCommands::LevelUpShop(Shop());
  if (raised.Why() == Refusal::NOT_ENOUGH_D_POINTS) App().PlaySe(AppData::RESSOUND_SE_BUTTON);
  raised.ExplainRefusal();
  // A new level changes more than ReadFigures covers, such as the price of the next level, so
  // everything is read again.
  if (raised.WasDone()) ReadShop();
}

FormPtr Screens::TenantInfo(Tenant& origin) {
  return std::make_shared<SubFormTenantInfoSub>(origin);
}

}  // namespace game
