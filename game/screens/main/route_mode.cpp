/*
 * Lays a route from two confirmed cells: the first becomes buildRoadStart_, the second the end.
 * Whether buildRoadStart_ holds a value tells which half of the work is on, and decides what a
 * confirmed cell or the back key does. The price is brought up to date before the cell is taken,
 * so the sum charged is the one worked out in the same step.
 */
#include "game/screens/main/route_mode.h"

#include "game/screens/main/build_marks.h"
#include "game/screens/main/build_mode.h"
#include "game/screens/main/shortcuts.h"
#include "game/store/model_in_hand.h"
#include "game/store/placement.h"
#include "game/store/store_commands.h"

namespace game::RouteMode {
namespace {

// While the finger crosses the road, a route keeps its last price.
void UpdatePrice(SelectForm& screen) {
  if (screen.buildRoadStart_ && SelectForm::isNowSelectRoad()) return;
  // Until a start is chosen the cursor stands for both ends, which prices a route of a single
  // cell.
  const Address start = screen.buildRoadStart_.value_or(Cursor());
  screen.cost_buildRoad = Placement::GetBuildRoadCost(screen.BuildModel(), start, Cursor());
}

void ChooseStart(SelectForm& screen, Address start) {
  if (!Placement::ChPutRouteStart(screen.BuildModel(), start, true)) return;
  screen.buildRoadStart_ = start;
  Building().ResetUnderExplain();
  BuildMarks::SetPutRoadRect(screen.BuildModel(), start);
  screen.UpdateStaticRender();
}

void DropStart(SelectForm& screen) {
  screen.buildRoadStart_.reset();
  BuildMarks::SetPutTenantRect(screen, InHand().buildId);
}

// Only the ends on offer can be chosen.
void ChooseEnd(SelectForm& screen, Address start, Address end) {
  // The grid is tested first, so that At is asked just for cells that exist.
  if (!end.InGrid() || !Building().At(end).flg_build) return;
  const CommandResult laid =
      StoreCommands::LayRoute(screen.BuildModel(), start, end, screen.cost_buildRoad);
  laid.ExplainRefusal();
  // A refused route keeps its start, so the player can pick another end.
  if (!laid.WasDone()) return;
  BuildMode::PlayPlacing();
  DropStart(screen);
}

void GoBack(SelectForm& screen) {
  if (screen.buildRoadStart_) return DropStart(screen);
  screen.LeaveMode();
  screen.Push(Screens::BuildMenu());
}

}  // namespace

void StateBuildRoute(SelectForm& screen) {
  screen.SetSoftLabel(SoftLabel::NONE, SoftLabel::MODORU);
  UpdatePrice(screen);
  const std::optional<Address> cell = screen.TakeConfirmedCell();
  if (!cell) {
    if (WasBackPressed()) GoBack(screen);
  } else if (screen.buildRoadStart_) {
    ChooseEnd(screen, *screen.buildRoadStart_, *cell);
  } else {
    ChooseStart(screen, *cell);
  }
}

}  // namespace game::RouteMode
