#include "game/screens/main/sale_mode.h"

#include <set>

#include "game/core/data/event_data.h"
#include "game/core/data/sale_data.h"
#include "game/core/data/sp_floor_data.h"
#include "game/screens/main/footprint.h"
#include "game/screens/main/painting.h"
#include "game/screens/main/shortcuts.h"
#include "game/store/script_event.h"
#include "game/store/tenant_data.h"
#include "res/com.h"

namespace game::SaleMode {
namespace {

constexpr int kSaleTicks = 2 * CElapsedTime::MONTH_FRAME;
constexpr int kOpeningEffectTicks = 20;
constexpr int kBattlePointsPerShop = 10;

bool IsInPattern(int pattern, int dx, int dy) {
  if (pattern == SaleData::PATTERN_PLUS) return dx == 0 || dy == 0;
  if (pattern == SaleData::PATTERN_CROSS) return std::abs(dx) == std::abs(dy);
  return true;
}

void StartSale(TenantData& shop, int saleId) {
  shop.flag_ = (shop.flag_ & ~TenantData::FLG_PRE_SALE) | TenantData::FLG_ON_SALE;
  shop.saleId_ = saleId;
  shop.SetParamData();
  shop.sale_duration_cnt = kSaleTicks;
  shop.sale_effect_cnt = kOpeningEffectTicks;
}

void RewardSale(const SaleData& sale, int shops) {
  PlayerData& store = Store();
  store.addSaleValue = kBattlePointsPerShop * shops;
  store.saleBattleGauge_value += store.addSaleValue;
  store.saleNum_frame = PlayerData::MAX_EF_SALENUM;
  store.Cal_departSalePoint(PlayerData::SALEPID_SALE, sale.fever_ * shops);
  const bool bonus = sale.CheckSeasonBonus() && sale.season_bonus_type_ == SaleData::SB_DPOINT;
  App().AddDPoint((sale.dPoint_ + (bonus ? sale.season_bonus_ : 0)) * shops);
}

void MarkCandidates() {
  for (const TenantDataPtr& shop : Store().tenantData_v) {
    if (!shop->Check(TenantData::FLG_ON_SALE)) shop->flag_ |= TenantData::FLG_PRE_SALE;
  }
}

void GoBack(SelectForm& screen) {
  for (const TenantDataPtr& shop : Store().tenantData_v) shop->flag_ &= ~TenantData::FLG_PRE_SALE;
  screen.saleId_ = SelectForm::kNoSale;
  screen.LeaveMode();
  screen.Push(Screens::SaleEventPicker());
}

}  // namespace

void StateEvent(SelectForm& screen) {
  screen.SetSoftLabel(SoftLabel::NONE, SoftLabel::MODORU);
  MarkCandidates();
  if (WasConfirmed() && IsInStore(Cursor())) Proc_sale(screen.saleId_, Cursor());
  if (WasBackPressed()) GoBack(screen);
}

void Proc_sale(int saleId, Address centre) {
  const SaleData& sale = Data::saleData()[saleId];
  if (Store().saleType_num[saleId] < 1) {
    ScriptEvent::ExecEvent(EventData::EVENT_NOT_ENOUGH_EVENT_BOX);
    return;
  }

  int shops = 0;
  std::set<int> floors;
  for (const Address at : CellsOnSale(sale, centre)) {
    const Tenant* origin = OriginAt(at);
    TenantData* shop = origin ? origin->tenantData.get() : nullptr;
    if (!shop || shop->Check(TenantData::FLG_ON_SALE)) continue;
    StartSale(*shop, saleId);
    floors.insert(origin->floor);
    ++shops;
  }
  MainScreen::UpdateStaticRender();
  if (shops == 0) {
    ScriptEvent::ExecEvent(EventData::EVENT_NO_SALE_TENANT);
    return;
  }

  --Store().saleType_num[saleId];
  RewardSale(sale, shops);
  for (const int floor : floors) SpFloorData::SetFacilityBonus(floor, false);
  App().PlaySe(AppData::RESSOUND_SE_06_DECIDE);
}

std::vector<Address> CellsOnSale(const SaleData& sale, Address centre) {
  std::vector<Address> cells = CellsOf({centre.y + 1, centre.y - 1, centre.x - 1, centre.x + 1});
  std::erase_if(cells, [&](Address at) {
    return !IsBuilt(at) || !IsInPattern(sale.pattern_, at.x - centre.x, at.y - centre.y);
  });
  return cells;
}

void DrawSaleEvent(Graphics& g) {
  using namespace Painting;
  constexpr int kRibbonY = 50;
  const int width = WidthOf(RESCOM_IMG::MONTHLY_RIBBON);
  const int height = HeightOf(RESCOM_IMG::MONTHLY_RIBBON);
  const Panel ribbon(g, StageX(width), StageY(kRibbonY, width, height));
  ribbon.Image(RESCOM_IMG::MONTHLY_RIBBON);
  ribbon.Text(LT("イベントを設定する場所を選んで下さい"), {35, 10, 128, 16}, kWhite, kCentre);
}

}  // namespace game::SaleMode
