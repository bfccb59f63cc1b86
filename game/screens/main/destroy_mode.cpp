/*
 * Removes what the player confirms at the cursor, frontmost piece first. StateDestroy runs each
 * step: it finishes a demolition left to the dialog, then handles a confirmed cell, then the back
 * key, which leaves the mode and opens the build menu. Both ways of demolishing end in
 * SettleFloor.
 */
#include "game/screens/main/destroy_mode.h"

#include "game/building/temp_node.h"
#include "game/core/data/popup_data.h"
#include "game/core/data/sp_floor_data.h"
#include "game/screens/main/build_marks.h"
#include "game/screens/main/shortcuts.h"
#include "game/store/demolition.h"
#include "game/store/store_commands.h"

namespace game {
namespace {

void SettleFloor(int floor) {
  Demolition::SettleFloor(floor);
  BuildMarks::SetPutTenantDestroy();
}

// A stair in front of a walkway or an entrance goes without a question.
bool NeedsQuestion(const Tenant& cell) {
  return cell.chip_tenant && cell.chip_step && !cell.HasType(Tenant::TYPE_ENTRANCE) &&
         cell.Model().id_ != ChipModelData::ID_BUILDING_ROUTE;
}

Demolition::Kind FrontmostOf(const Tenant& cell) {
  if (cell.chip_step) return Demolition::STEP;
  return cell.chip_tenant ? Demolition::TENANT : Demolition::BARE_CELL;
}

}  // namespace

void DestroyMode::StateDestroy() {
  screen_.SetSoftLabel(SoftLabel::NONE, SoftLabel::MODORU);
  // The dialog has done the removal itself, so only the settling is left once the screen is active
  // again. The exchange empties the field, so a question settles its floor once, whatever the
  // answer was.
  if (floorInQuestion_ && screen_.Active()) SettleFloor(*std::exchange(floorInQuestion_, {}));
  if (const std::optional<Address> cell = screen_.TakeConfirmedCell()) OnTap(*cell);
  if (WasBackPressed()) {
    screen_.LeaveMode();
    BuildMarks::ResetDestoyFlag();
    screen_.Push(Screens::BuildMenu());
  }
}

void DestroyMode::OnTap(Address at) {
  if (!IsInStore(at)) {
    Building().SetUnderExplain(PopupData::ID_OUT_OF_RANGE);
  } else if (IsBuilt(at)) {
    Demolish(Building().At(at));
  }
}

void DestroyMode::Demolish(const Tenant& cell) {
  const int x = cell.house_number;
  const int y = cell.floor;
  if (NeedsQuestion(cell)) {
    floorInQuestion_ = y;
    screen_.Push(Screens::DestroyDialog(x, y, cell.Model().id_, cell.chip_step->id_));
    return;
  }
  // The removal comes first, so that the floor is settled without the removed piece.
  StoreCommands::Remove(FrontmostOf(cell), {x, y});
  SettleFloor(y);
}

}  // namespace game
