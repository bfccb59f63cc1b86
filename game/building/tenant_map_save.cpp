// The building's save block: a record for every cell (one byte when empty, else 146), and then, in
// the same order, the records of the doors and shops that some cells own.

#include "framework/media/seb.h"
#include "game/building/temp_node.h"
#include "game/building/tenant_map.h"
#include "game/core/data/chip_model_data.h"
#include "game/core/data/customer_data.h"
#include "game/core/data/data.h"
#include "game/core/res.h"
#include "game/store/player_data.h"
#include "game/store/save_fields.h"
#include "game/store/tenant_data.h"

namespace game {
namespace {

// Writes and restores the grid in two passes, first the plain fields of every cell and then the
// parts that cells own. Reading checks each cell right after its fields, and only then does the
// second pass turn the saved ids into model pointers, owned parts and path nodes. Both passes must
// visit the cells in the same order when writing and reading, because the stream carries no cell
// addresses to match them up.
constexpr int kNoCustomer = -1;

// The same list serves writing and reading, with a const cell in the first case. Its order and
// widths are therefore the save format: a field added, moved or widened here makes earlier saves
// unreadable.
void CellFields(auto&& fields, auto& cell) {
  fields(cell.flg_exist);
  // When reading, the flag has just come from the stream. An empty cell ends here and keeps the
  // values that Reset gave it.
  if (!cell.flg_exist) return;
  fields.Shorts(cell.floor, cell.house_number, cell.direct, cell.body_x, cell.body_y);
  fields.Shorts(cell.size_yoko, cell.size_tate, cell.construction_cnt);
  fields(cell.depart_setup);
  fields.Shorts(cell.procession);
  fields(cell.ch_connectGround, cell.ch_movingGround, cell.flg_business);
  fields.Shorts(cell.cnt_shutter, cell.cnt_shutterFukidashi);
  fields(cell.cnt_serviceIcon);
  fields.Shorts(cell.roof_type);
  fields(cell.flg_gotRoute);
  fields.Shorts(cell.alpha, cell.chip_tenantId, cell.chip_stepId);
  fields(cell.flg_use_tenant, cell.vehicle_area, cell.vehicle_area_slot);
  fields(cell.door_open_anim, cell.door_close_anim, cell.door_frame);
  fields(cell.flg_anim, cell.animFrame, cell.animWait, cell.animCustomerId, cell.animSebID);
}

// A customer's animation in the cell plays from its saved frame to the end of its animation.
void RequireAnAnimationThatFits(const Tenant& cell, int slot) {
  if (!cell.flg_anim[slot]) return;
  // This chooses between the character and effect sets just as Update_customerAnim does, so what
  // is checked is the animation that will play.
  const bool ofACustomer = cell.animCustomerId[slot] != kNoCustomer;
  if (ofACustomer) RequireSavedId(cell.animCustomerId[slot], Data::customerData(), "rider");
  const SebPtr animation =
      Res::FindSeb(ofACustomer ? RSRES::CHARA : RSRES::EFFECT, cell.animSebID[slot]);
  if (!animation) {
    throw IOException(String("The saved animation ") + cell.animSebID[slot] + " is in no set.");
  }
  RequireSavedRange(cell.animFrame[slot], 0, animation->GetMaxFrame(), "animation frame");
}

// The cell's place, its doors and its animations pick places, frames and records as they are
// drawn.
void RequireACellThatFits(const Tenant& cell) {
  if (!cell.flg_exist) return;
  RequireSavedRange(cell.floor, 0, FLOOR_MAX - 1, "floor");
  RequireSavedRange(cell.house_number, 0, BLOCK_MAX - 1, "block");
  // Sizes are counts, so they may equal the grid's full extent, while floors and blocks are
  // indices and stop one short of it.
  for (const int width : cell.size_yoko) RequireSavedRange(width, 0, BLOCK_MAX, "width");
  for (const int height : cell.size_tate) RequireSavedRange(height, 0, FLOOR_MAX, "height");
  for (const int travel : cell.door_frame) {
    RequireSavedRange(travel, 0, TenantData::MAXTIME_OPEN_CLOSE_DOOR, "door's travel");
  }
  for (int slot = 0; slot < cell.flg_anim.Length(); ++slot) RequireAnAnimationThatFits(cell, slot);
}

// The part is handed over only when it has been read completely. For a shop, assigning the result
// turns the unique pointer into the shared one that the cell and the store hold.
template <typename Part>
auto ReadPartOf(Tenant& cell, InputStream& in) {
  auto part = std::make_unique<Part>(cell);
  part->Deserialize(in);
  return part;
}

// An origin comes before the cells that it covers, and hands them its model.
void RestoreTenantSlot(TenantMap& map, Tenant& cell, InputStream& in) {
  // Nothing is read for a cell without a model, just as Serialize2 writes nothing for it.
  if (cell.chip_tenantId == -1) return;
  ChipModelData& model = Data::chipModelData()[cell.chip_tenantId];
  cell.chip_tenant = &model;
  if (cell.IsOrigin()) map.SetupTenant(model, cell.house_number, cell.floor);

  // The reader goes by the model's type, the writer by which parts the cell owns. The two must
  // agree for every cell, since one record too many or too few shifts all that follow.
  if (model.type_ == Tenant::TYPE_ELEVATOR) {
    cell.elevator = ReadPartOf<Elevator>(cell, in);
    map.ConnectElevatorShafts(cell.house_number);
    TempNode::GetInstance().Build_elevator(cell.house_number);
  } else if (model.type_ == Tenant::TYPE_ENTRANCE) {
    cell.entrance = ReadPartOf<Entrance>(cell, in);
  } else if (model.type_ == Tenant::TYPE_TENANT && cell.IsOrigin()) {
    cell.tenantData = ReadPartOf<TenantData>(cell, in);
    // Shops join the store's list as their origins are met, so the list ends up in grid order.
    PlayerData::GetInstance().SetTenantData(cell.tenantData);
  }
}

// A step is independent of the cell's tenant model and reads nothing from the stream. Covered
// cells get just the pointer; the origin also adds the step to the paths.
void RestoreStepSlot(Tenant& cell) {
  if (cell.chip_stepId == -1) return;
  cell.chip_step = &Data::chipModelData()[cell.chip_stepId];
  if (!cell.IsOrigin(Tenant::ID_STEP)) return;
  TempNode::GetInstance().Build_step(*cell.chip_step, cell.house_number, cell.floor, cell.direct);
}

}  // namespace

void Tenant::Serialize(OutputStream& out) const { CellFields(FieldWriter(out), *this); }

void Tenant::Serialize2(OutputStream& out) const {
  if (!chip_tenant) return;
  if (elevator) {
    elevator->Serialize(out);
  } else if (entrance) {
    entrance->Serialize(out);
  }
  if (tenantData) tenantData->Serialize(out);
}

void TenantMap::Serialize(OutputStream& out) const {
  for (const Tenant& cell : Cells()) cell.Serialize(out);
  for (const Tenant& cell : Cells()) cell.Serialize2(out);
}

void TenantMap::Deserialize(InputStream& in) {
  Reset();
  // All fields must be in place before the second loop, because an origin there sets up other
  // cells too, and because the owned records start only after the last cell's fields.
  for (Tenant& cell : Cells()) {
    CellFields(FieldReader(in), cell);
    RequireACellThatFits(cell);
  }
  for (Tenant& cell : Cells()) {
    RestoreTenantSlot(*this, cell, in);
    RestoreStepSlot(cell);
  }
}

}  // namespace game
