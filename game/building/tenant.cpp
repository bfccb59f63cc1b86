/*
 * Puts models into a cell and takes them out again, along with the shop data and bonus effects
 * that go with them. A cell has two slots, one for a shop or walkway and one for a stair or
 * escalator, so that each can change without the other. `Build` fills a slot, then either has the
 * map do the setup or creates the shop data itself. `Destruct` empties slots or turns the cell
 * into walkway, then resets its passing state and has the map redo its parts.
 */
#include "game/building/tenant.h"

#include "framework/base/log.h"
#include "framework/language/language.h"
#include "framework/media/image.h"
#include "framework/media/seb.h"
#include "game/building/tenant_map.h"
#include "game/core/data/all_data.h"
#include "game/core/res.h"
#include "game/store/model_in_hand.h"
#include "game/store/shortcuts.h"
#include "game/store/tenant_data.h"
#include "game/vehicles/vehicle_manager.h"
#include "res/com.h"

namespace game {
namespace {

constexpr int kOpaque = 255;

bool IsStep(const ChipModelData& model) {
  return model.type_ == Tenant::TYPE_STAIR || model.type_ == Tenant::TYPE_ESCALATOR;
}

void Place(Tenant& cell, ChipModelData& model, Address origin, int width, int height) {
  const int slot = IsStep(model) ? Tenant::ID_STEP : Tenant::ID_TENANT;
  if (slot == Tenant::ID_STEP) {
    cell.chip_step = &model;
    cell.chip_stepId = model.id_;
    // The direction comes from the model in hand, not from a parameter, so it must be set there
    // before a stair is built.
    cell.direct = InHand().buildDirection_;
  } else {
    cell.chip_tenant = &model;
    cell.chip_tenantId = model.id_;
  }
  cell.body_x[slot] = origin.x;
  cell.body_y[slot] = origin.y;
  cell.size_yoko[slot] = width;
  cell.size_tate[slot] = height;
}

// The balance gauge later shows the change since the first placement in build mode.
void NoteBalanceBeforeBuilding(const Tenant& cell) {
  int& placements = InHand().totalBuild;
  // The count doubles as the guard: the reference values are taken once, until it is back at 0.
  if (placements != 0) return;
  PlayerData& store = Store();
  store.SetTenantBalancePoint();
  if (cell.chip_tenant) store.depart_kindBefore = store.depart_kindPoint[cell.Model().kind_];
  ++placements;
  Log::Info(String("[ Before ] : ") + store.depart_kindBefore);
}

void RemoveStep(Tenant& cell) {
  cell.chip_step = nullptr;
  cell.chip_stepId = -1;
}

void RemoveEverything(Tenant& cell) {
  RemoveStep(cell);
  cell.flg_exist = false;
  cell.chip_tenant = nullptr;
  cell.chip_tenantId = -1;
  cell.flg_gotRoute = false;
  cell.flg_business = false;
}

void TurnIntoWalkway(Tenant& cell, Address address) {
  // Goes first, while the cell still knows the vehicle's model; `Place` overwrites it below.
  if (cell.HasType(Tenant::TYPE_VEHICLE)) {
    VehicleManager::GetInstance().DeleteVehicle(cell.Model().id_, address.x, address.y);
  }
  cell.elevator.reset();
  cell.entrance.reset();
  // The cell lets go of its data before the store is called.
  if (cell.tenantData) Store().RemoveTenantData(std::exchange(cell.tenantData, nullptr));
  // Each cell becomes its own origin with a size of 1 by 1, however large the shop was.
  Place(cell, Data::chipModelData()[ChipModelData::ID_BUILDING_ROUTE], address, 1, 1);
  cell.flg_gotRoute = true;
  cell.flg_business = false;
  cell.alpha = kOpaque;
  cell.construction_cnt = 0;
}

}  // namespace

ChipModelData& Tenant::Model() const { return Deref(chip_tenant); }

// False for a cell without a tenant model, so it can be asked before `Model`, which needs one.
bool Tenant::HasType(int type) const { return chip_tenant && chip_tenant->type_ == type; }

String Tenant::GetTenantDetailName() const {
  const TenantData& shop = Deref(tenantData);
  // Both numbers count from 0. The brackets make the sums come before the joining, or shop 0 would
  // read "#01" instead of "#1".
  return AppData::GetFloorText(floor) + " " + Language::LT(Model().name_) + "#" +
         (shop.number_shop + 1) + " " + Language::LT("LV") + (shop.tenant_lv + 1);
}

void Tenant::Init() {
  frame = 0;
  flg_outOfStock = false;
  procession.Fill(-1);
  money.Fill({});
  money_inFlight = false;
  flg_anim.Fill(false);
}

void Tenant::Build(ChipModelData& model, int originX, int originY, int width, int height,
                   bool setup) {
  flg_exist = true;
  Place(*this, model, {originX, originY}, width, height);
  if (setup) {
    TenantMap& map = TenantMap::GetInstance();
    map.SetupTenant(model, originX, originY);
    map.SetDepartParts();
    if (model.buildWait_ != 0) construction_cnt = model.buildWait_;
    NoteBalanceBeforeBuilding(*this);
  } else if (model.type_ == TYPE_TENANT || model.type_ == TYPE_VEHICLE) {
    tenantData = std::make_shared<TenantData>(*this);
    tenantData->Build_initParam();
  }
}

void Tenant::Destruct(int mode, int x, int y) {
  switch (mode) {
    case DESTRUCT_MODE_ALL:
      RemoveEverything(*this);
      break;
    case DESTRUCT_MODE_TENANT_ONLY:
      TurnIntoWalkway(*this, {x, y});
      break;
    case DESTRUCT_MODE_STEP_ONLY:
      RemoveStep(*this);
      break;
    // Returns before the reset below, so the queue and the popups stay; the other modes clear
    // them, even when only a stair goes.
    case DESTRUCT_MODE_NOTHING:
      return;
  }
  Init();
  TenantMap::GetInstance().SetDepartParts();
}

void Tenant::SetSpFloorData(int spFloorId, bool showEffect, int effectDelay) {
  // The wide type matters for ids from 32 on, where shifting a plain int would go wrong.
  const int64_t bit = int64_t{1} << spFloorId;
  // A bonus that the shop already has ends here, so its effect and the recalculation do not run
  // twice.
  if (!tenantData || (tenantData->flg_spFloor & bit)) return;
  tenantData->flg_spFloor |= bit;
  if (showEffect) StartBonusEffect(RESCOM_IMG::ICON_SPFLOOR, effectDelay);
  tenantData->SetParamData();
  Store().SetDapartData();
}

void Tenant::StartBonusEffect(int commonImageId, int delay) {
  const ImagePtr icon = Res::FindImage(RSRES::COM, commonImageId);
  // A missing icon counts as 0 wide. On a shop two cells wide, an icon of 16 pixels starts at
  // `CELL_W` - 8.
  const int iconWidth = icon ? icon->GetWidth() : 0;
  ef_equipBonus.SetInitData({.img_id = commonImageId,
                             .move_mode = EffectObj::EFMODE_V0,
                             .distance = {0, -EF_EQUIPBONUS_DIS},
                             .end_time = Define::EF_EQUIPBONUS_TIME,
                             .wait = delay,
                             .stop_time = Define::EF_EQUIPBONUS_STOP_TIME,
                             .start = {size_yoko[ID_TENANT] * CELL_W / 2 - iconWidth / 2, 0}});
  TenantMap::GetInstance().NoteEquipBonusShown();
}

void Tenant::getTenantSize(int sebId) {
  // The first sprite of the first frame sets the size, in whole cells: one three and a half cells
  // wide counts as three.
  const Sprite picture = Deref(Res::FindSeb(RSRES::TENANT, sebId)).GetSprite(0, 0);
  size_yoko[ID_TENANT] = picture.W() / CELL_W;
  size_tate[ID_TENANT] = picture.H() / CELL_H;
}

}  // namespace game
