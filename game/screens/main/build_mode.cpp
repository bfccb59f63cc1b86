/*
 * Runs one step of placing the chosen model: a confirmed cell is tried first, then come the keys
 * that turn the model or go back to the menu. A build that succeeds stays in the mode, so that
 * another can follow.
 */
#include "game/screens/main/build_mode.h"

#include "game/screens/main/build_marks.h"
#include "game/screens/main/shortcuts.h"
#include "game/store/model_in_hand.h"
#include "game/store/placement.h"
#include "game/store/store_commands.h"

namespace game::BuildMode {

void StateBuild(SelectForm& screen) {
  screen.SetSoftLabel(screen.IsBuildingStep() ? SoftLabel::KIRIKAE : SoftLabel::NONE,
                      SoftLabel::MODORU);
  if (const std::optional<Address> cell = screen.TakeConfirmedCell()) TryToBuild(screen, *cell);
  if (SoftLabelControll::IsPushSoftLabel(SoftLabel::KIRIKAE)) {
    InHand().buildDirection_ = 1 - InHand().buildDirection_;
  }
  if (WasBackPressed()) {
    screen.LeaveMode();
    screen.Push(Screens::BuildMenu());
  }
}

// The price stays on show after a refusal of the money or of the count left.
void TryToBuild(SelectForm& screen, Address origin) {
  ChipModelData& model = screen.BuildModel();
  const CommandResult built = StoreCommands::Build(model, origin, InHand().buildDirection_);
  // Returning here leaves the price as it was and explains nothing.
  if (built.Why() == Refusal::PLACE_REFUSED) return;
  screen.cost_buildTenant = Placement::GetTenantCost(model, origin.y);
  built.ExplainRefusal();
  if (built.Why() == Refusal::BUILD_LIMIT) screen.LeaveMode();
  if (!built.WasDone()) return;
  PlayPlacing();
  // The new model has taken cells, so the marks of where one more fits are worked out afresh.
  BuildMarks::SetPutTenantRect(screen, model.id_);
}

void PlayPlacing() { App().PlaySe(AppData::RESSOUND_SE_SECCHI); }

}  // namespace game::BuildMode
