#include "game/screens/main/route_mode.h"

#include "game/building/temp_node.h"
#include "game/screens/main/build_marks.h"
#include "game/screens/main/build_mode.h"
#include "game/screens/main/placement.h"
#include "game/screens/main/shortcuts.h"
#include "game/store/model_in_hand.h"

namespace game::RouteMode {
namespace {

// While the finger crosses the road, a route keeps its last price.
void UpdatePrice(SelectForm& screen) {
  if (screen.buildRoadStart_ && SelectForm::isNowSelectRoad()) return;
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

void ChooseEnd(SelectForm& screen, Address start, Address end) {
  ChipModelData& model = screen.BuildModel();
  if (!end.InGrid() || !Building().At(end).flg_build) return;
  if (!Placement::ChPutRoute(model, start, end, true)) return;
  if (!BuildMode::CheckAffordable(screen.cost_buildRoad)) return;

  Lay(model, start, end, screen.cost_buildRoad);
  DropStart(screen);
}

void GoBack(SelectForm& screen) {
  if (screen.buildRoadStart_) return DropStart(screen);
  screen.LeaveMode();
  screen.Push(Screens::BuildMenu());
}

}  // namespace

void Lay(ChipModelData& model, Address start, Address end, int price) {
  Building().Build_route(model, start.x, start.y, end.x, end.y);
  if (model.type_ == Tenant::TYPE_ELEVATOR) {
    Building().ConnectElevatorShafts(start.x);
    TempNode::GetInstance().Build_elevator(start.x);
  }
  TempNode::GetInstance().SetMovePathData();
  Building().ChMoveGround();
  BuildMode::PayForWork(price);
}

void StateBuildRoute(SelectForm& screen) {
  screen.SetSoftLabel(SoftLabel::NONE, SoftLabel::MODORU);
  UpdatePrice(screen);
  if (!WasConfirmed()) {
    if (WasBackPressed()) GoBack(screen);
  } else if (screen.buildRoadStart_) {
    ChooseEnd(screen, *screen.buildRoadStart_, Cursor());
  } else {
    ChooseStart(screen, Cursor());
  }
}

}  // namespace game::RouteMode
