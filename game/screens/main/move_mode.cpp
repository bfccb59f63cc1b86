/*
 * Runs the two-tap move of a tenant as a small state machine stepped by StateMove. The pick lives
 * outside this code, as `buildRoadStart_` on the screen and `buildId` in InHand(): the first
 * decides whether a tap picks up or puts down, the second whether back leaves the mode and whether
 * the label shows. PickUp sets both and DropPick clears both, so they must change together.
 */
#include "game/screens/main/move_mode.h"

#include "game/core/data/popup_data.h"
#include "game/screens/main/build_marks.h"
#include "game/screens/main/build_mode.h"
#include "game/screens/main/painting.h"
#include "game/screens/main/shortcuts.h"
#include "game/screens/main/tap_room.h"
#include "game/store/model_in_hand.h"
#include "game/store/store_commands.h"

namespace game::MoveMode {
namespace {

bool IsFixed(const ChipModelData& model) {
  return model.type_ == Tenant::TYPE_ENTRANCE || model.type_ == Tenant::TYPE_ELEVATOR ||
         model.type_ == Tenant::TYPE_ROUTE || model.type_ == Tenant::TYPE_VEHICLE;
}

void PickUp(SelectForm& screen, Address at) {
  const Tenant* origin = OriginAt(at);
  if (!origin || !origin->flg_exist) return;
  if (IsFixed(origin->Model())) {
    Building().SetUnderExplain(PopupData::ID_CANT_MOVE, origin->Model().name_);
  } else if (origin->construction_cnt != 0) {
    Building().SetUnderExplain(PopupData::ID_IS_BUILDING);
  } else {
    // The origin's own address is kept, not the tapped cell, so a tap anywhere on a wide tenant
    // starts the move from the same place.
    screen.buildRoadStart_ = Address{origin->house_number, origin->floor};
    InHand().buildId = origin->Model().id_;
    Building().ResetUnderExplain();
    BuildMarks::SetPutTenantRect(screen, InHand().buildId);
  }
}

void DropPick(SelectForm& screen) {
  screen.buildRoadStart_.reset();
  InHand().buildId = SelectForm::kNoModel;
  screen.ResetBuildFlag();
}

// A refused place keeps the pick in hand.
void PutDown(SelectForm& screen, Address from, Address to) {
  // A second tap on the origin cell just drops the pick, with no command and no sound; any other
  // cell goes through Move.
  if (to != from) {
    const CommandResult moved = StoreCommands::Move(from, to);
    moved.ExplainRefusal();
    if (!moved.WasDone()) return;
    BuildMode::PlayPlacing();
  }
  DropPick(screen);
}

void Proc_Move(SelectForm& screen, Address at) {
  if (screen.buildRoadStart_) {
    PutDown(screen, *screen.buildRoadStart_, at);
  } else {
    PickUp(screen, at);
  }
  // Runs after either branch, so the list follows the hand: the picked id, the same id after a
  // refusal, or kNoModel after a drop.
  Store().SetCompatSPTenantIdList(InHand().buildId);
  BuildMarks::SetPutTenantMove();
}

void GoBack(SelectForm& screen) {
  if (InHand().buildId == SelectForm::kNoModel) return Leave(screen);
  screen.ResetBuildFlag();
  screen.changeState(MainState::MOVE);
}

}  // namespace

void StateMove(SelectForm& screen) {
  screen.SetSoftLabel(SoftLabel::NONE, SoftLabel::MODORU);
  // The tap is handled before back, so if both come in one update and the tap puts the tenant
  // down, back finds the hand empty and leaves the mode.
  const std::optional<Address> cell = screen.TakeConfirmedCell();
  if (cell && IsInStore(*cell)) Proc_Move(screen, *cell);
  if (WasBackPressed()) GoBack(screen);
  screen.UpdateStaticRender();
}

void Leave(SelectForm& screen) {
  screen.LeaveMode();
  BuildMarks::ResetMoveFlag();
}

std::optional<BoxI> PickLabelBox() {
  using namespace Painting;
  constexpr int kWidth = 140;
  constexpr int kHeight = 16;
  constexpr int kPortraitDrop = 75;
  if (SelectForm::GetState() != MainState::MOVE || InHand().buildId == SelectForm::kNoModel) {
    return std::nullopt;
  }
  const int y = StatusFrameHeight() + (AppData::IsPortrait() ? kPortraitDrop : 0);
  return TapRoom::BannerBox({StageX(kWidth), y, kWidth, kHeight});
}

void DrawPickLabel(Graphics& g, const ChipModelData& model) {
  using namespace Painting;
  constexpr int kAlpha = 160;
  const std::optional<BoxI> box = PickLabelBox();
  if (!box) return;
  {
    // The inner scope ends `translucent` before the caption is drawn, so the alpha applies to the
    // box alone.
    const Translucent translucent(g, kAlpha);
    g.FillRoundRect(box->x, box->y, box->width, box->height, 2, kWhite);
  }
  const BoxI caption{box->x, box->y, box->width - 4, box->height};
  Panel(g).Text(LT("<0>選択中", model.name_), caption, kBlack, kCentre);
}

}  // namespace game::MoveMode
