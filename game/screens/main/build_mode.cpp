#include "game/screens/main/build_mode.h"

#include "game/building/temp_node.h"
#include "game/core/data/event_data.h"
#include "game/core/data/popup_data.h"
#include "game/core/data/sp_floor_data.h"
#include "game/screens/main/build_marks.h"
#include "game/screens/main/placement.h"
#include "game/screens/main/shortcuts.h"
#include "game/store/model_in_hand.h"
#include "game/store/script_event.h"
#include "game/store/tenant_data.h"
#include "game/vehicles/vehicle_manager.h"

namespace game::BuildMode {
namespace {

void OpenShop(Tenant& origin, ChipModelData& model) {
  const auto shop = std::make_shared<TenantData>(origin);
  origin.tenantData = shop;
  shop->flag_ |= TenantData::FLG_OPEN;
  model.flag2_ |= ChipModelData::FLAG2_IN_DEPART;
  shop->Build_initParam();
  Store().SetTenantData(shop);
  Store().SetDapartData();
  SelectForm::EventCheck();
}

void OpenVehicleStop(Tenant& origin, const ChipModelData& model) {
  VehicleManager& vehicles = VehicleManager::GetInstance();
  vehicles.StartVehicle(model.id_, origin.house_number, origin.floor);
  const bool hasNoShutter = model.id_ == ChipModelData::ID_BUILDING_HELIPORT ||
                            model.id_ == ChipModelData::ID_BUILDING_SHIP;
  if (hasNoShutter) origin.cnt_shutter = -1;
  if (FirstTime(Store().flg_eventAct3, PlayerData::EVENT_ACT3_BUILD_VEHICLE)) {
    ScriptEvent::ExecEvent(EventData::EVENT_INIT_BUILD_VEHICLE);
  }
  Building().SetUnderExplain(PopupData::ID_NOT_SET_VEHICLE);
  ++vehicles.totalVehicle_;
}

}  // namespace

void StateBuild(SelectForm& screen) {
  screen.SetSoftLabel(screen.IsBuildingStep() ? SoftLabel::KIRIKAE : SoftLabel::NONE,
                      SoftLabel::MODORU);
  if (WasConfirmed()) TryToBuild(screen, Cursor());
  if (SoftLabelControll::IsPushSoftLabel(SoftLabel::KIRIKAE)) {
    InHand().buildDirection_ = 1 - InHand().buildDirection_;
  }
  if (WasBackPressed()) {
    screen.LeaveMode();
    screen.Push(Screens::BuildMenu());
  }
}

void TryToBuild(SelectForm& screen, Address origin) {
  ChipModelData& model = screen.BuildModel();
  if (!Placement::ChPutTenant(model, origin, true)) return;
  screen.cost_buildTenant = Placement::GetTenantCost(model, origin.y);
  if (!CheckAffordable(screen.cost_buildTenant)) return;

  if (AppData::GetTotalBuildable(model.id_) == 0) {
    ScriptEvent::ExecEvent(EventData::EVENT_NOT_ENOUGH_TENANT_NUM);
    screen.LeaveMode();
    return;
  }
  Proc_build(screen, model, origin, screen.cost_buildTenant);
  TempNode::GetInstance().SetMovePathData();
}

void Proc_build(SelectForm& screen, ChipModelData& model, Address origin, int price) {
  PayForWork(price);
  Building().ResetUnderExplain();
  Tenant& cell = Building().At(origin);
  cell.Build(model, origin.x, origin.y, model.size_yoko_, model.size_tate_, /*setup=*/true);

  const int type = model.type_;
  if (type == Tenant::TYPE_STAIR || type == Tenant::TYPE_ESCALATOR) {
    TempNode::GetInstance().Build_step(model, origin.x, origin.y, InHand().buildDirection_);
  }
  if (type == Tenant::TYPE_TENANT) OpenShop(cell, model);
  if (type == Tenant::TYPE_VEHICLE) OpenVehicleStop(cell, model);
  if (type == Tenant::TYPE_TENANT || type == Tenant::TYPE_VEHICLE) {
    Store().Cal_departSalePoint(PlayerData::SALEPID_BUILDTENANT, model.season_id_);
  }

  Building().ChMoveGround();
  BuildMarks::SetPutTenantRect(screen, model.id_);
  SpFloorData::SetFacilityBonus(origin.y, model.kind_ == ChipModelData::KIND_FACILITY);
  SpFloorData::SetActivateSpFloorData();
}

bool CheckAffordable(int price) {
  if (App().CheckMoney(price)) return true;
  ScriptEvent::ExecEvent(EventData::EVENT_NOT_ENOUGH_MONEY);
  return false;
}

void PayForWork(int price) {
  App().SubMoney(price);
  Store().AddReportMonthMinus(price, PlayerData::REPORT_BUILD, false);
  App().PlaySe(AppData::RESSOUND_SE_SECCHI);
}

}  // namespace game::BuildMode
