/*
 * Takes shops, steps and bare cells out of the building and books what follows.
 * Proc_destructTenantSpace finds the origin of what fills the slot, since one thing may cover many
 * cells, and removes it cell by cell. Refund, popularity, elevator nodes and floor data are
 * handled around that removal. SettleFloor is the closing step, which recomputes the floor's
 * bonuses and the walking paths.
 */
#include "game/store/demolition.h"

#include "game/building/temp_node.h"
#include "game/core/app_utilities.h"
#include "game/core/data/popup_data.h"
#include "game/core/data/sp_floor_data.h"
#include "game/core/data/talk_data.h"
#include "game/store/cells.h"
#include "game/store/placement.h"
#include "game/store/shortcuts.h"
#include "game/store/store_viewer.h"
#include "game/store/tenant_data.h"

namespace game::Demolition {
namespace {

constexpr int kEntrancesToKeep = 2;
constexpr const char* kMoneyUnit = "G";

// Every covered cell stores its origin's address per slot, so any cell of a shop leads to the same
// origin.
Tenant& OriginOf(const Tenant& cell, int slot) {
  return Building().At(cell.body_x[slot], cell.body_y[slot]);
}

void PlayCrash() { App().PlaySe(AppData::RESSOUND_SE_SMOKE); }

// A model leaves a walkway. A walkway goes itself, unless the building needs it.
void ClearCell(Address at) {
  const int mode = Building().GetDestructModeTenant(at.x, at.y, /*explain=*/true);
  Building().At(at).Destruct(mode, at.x, at.y);
}

void RemoveStep(const Tenant& origin) {
  // Area and lower end are worked out first, because the origin is itself among the cells
  // destroyed below.
  const CellArea area = Footprint(origin, Tenant::ID_STEP);
  // A step 3 wide with its origin at x 5 covers 5 to 7: its lower end is 5 when direct is 0,
  // otherwise 7.
  const int lowerEnd = origin.direct == 0 ? area.first : area.last;
  for (const Address at : CellsOf(area)) {
    Building().At(at).Destruct(TenantMap::GetDestructModeStep(), at.x, at.y);
  }
  TempNode::GetInstance().Destruct_step(Building().At(lowerEnd, area.bottom).move_point);
  PlayCrash();
}

void PayRefund(Tenant& origin) {
  const int level = Deref(origin.tenantData).tenant_lv;
  const int refund = Placement::GetRefund(level);
  origin.flg_destroy = false;
  const String money = AppUtilities::CommaSeparate(refund) + kMoneyUnit;
  // The level is stored from 0 and shown from 1, so a stored 2 reads as 3. Tabs separate the three
  // values for the message.
  StoreViewer::Current().Show(
      {.kind = StoreNotice::Kind::TALK,
       .id = TalkData::TALK_MSG_ID_DESTRUCT_TENANT,
       .text = String::ValueOf(level + 1) + "\t" + origin.Model().name_ + "\t" + money});
  App().AddMoney(refund);
  // AddMoney fills the purse; this enters the same sum in the month's report.
  Store().AddReportMonthPlus(refund, PlayerData::REPORT_BUILD, false);
}

void RemoveTenant(Tenant& origin, bool moving) {
  ChipModelData& model = origin.Model();
  // Type and area are copied before any cell is cleared; after the loop the origin is no longer
  // read.
  const int type = model.type_;
  const CellArea area = Footprint(origin);
  if (type == Tenant::TYPE_ENTRANCE && Store().GetEntranceNum() <= kEntrancesToKeep) {
    Building().SetUnderExplain(PopupData::ID_CANT_DESTROY_ENTRANCE);
    return;
  }

  // Vehicles cost popularity like shops but pay no refund. Elevators and entrances do neither.
  const bool isLoss = !moving && (type == Tenant::TYPE_TENANT || type == Tenant::TYPE_VEHICLE);
  if (isLoss && type == Tenant::TYPE_TENANT) PayRefund(origin);
  if (isLoss) Store().Cal_departSalePoint(PlayerData::SALEPID_DESTRUCT);
  if (type == Tenant::TYPE_ELEVATOR) {
    // The last argument is one above the top floor: an elevator 4 high from floor 3 ends at 6 and
    // passes 7.
    TempNode::GetInstance().Destruct_elevator(area.first, area.bottom, area.top + 1);
  }
  if (isLoss || type == Tenant::TYPE_ELEVATOR || type == Tenant::TYPE_ENTRANCE) PlayCrash();

  for (const Address at : CellsOf(area)) ClearCell(at);
  // Asked after the cells are cleared, so the removed shop no longer counts. During a move the
  // flag stays, though for a moment no copy may stand.
  if (!moving && !Store().ChTenantExistDepart(model.id_)) {
    model.flag2_ &= ~ChipModelData::FLAG2_IN_DEPART;
  }
  SpFloorData::SetSpFloorData(area.bottom, false);
  SpFloorData::SetActivateSpFloorData();
}

}  // namespace

void SettleFloor(int floor) {
  Building().ChMoveGround();
  SpFloorData::SetSpFloorData(floor, false);
  SpFloorData::SetFacilityBonus(floor, false);
  SpFloorData::SetActivateSpFloorData();
  TempNode::GetInstance().SetMovePathData();
}

void Proc_destructTenantSpace(Kind kind, int x, int y, bool moving) {
  if (!IsBuilt({x, y})) return;
  const Tenant& cell = Building().At(x, y);
  switch (kind) {
    case TENANT:
      RemoveTenant(OriginOf(cell, Tenant::ID_TENANT), moving);
      break;
    case STEP:
      RemoveStep(OriginOf(cell, Tenant::ID_STEP));
      break;
    case BARE_CELL:
      ClearCell({x, y});
      // The other two cases do not rebuild the paths here; SettleFloor does it for them.
      TempNode::GetInstance().SetMovePathData();
      break;
  }
  StoreViewer::Current().Show({.kind = StoreNotice::Kind::BUILDING_CHANGED});
}

}  // namespace game::Demolition
