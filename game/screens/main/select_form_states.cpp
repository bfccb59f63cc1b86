// The main screen's state machine, and the states that are too small for a class of their own.

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "framework/app/canvas.h"
#include "framework/base/log.h"
#include "framework/base/settings.h"
#include "game/core/data/event_data.h"
#include "game/core/data/talk_data.h"
#include "game/online/install_form.h"
#include "game/screens/debug/debug_form.h"
#include "game/screens/main/bottom_bars.h"
#include "game/screens/main/build_marks.h"
#include "game/screens/main/build_mode.h"
#include "game/screens/main/cursor_preview.h"
#include "game/screens/main/destroy_mode.h"
#include "game/screens/main/expansion_tour.h"
#include "game/screens/main/hinted_place.h"
#include "game/screens/main/hinted_place_slide.h"
#include "game/screens/main/hud_gauges.h"
#include "game/screens/main/info_bar_controller.h"
#include "game/screens/main/main_menu_bar.h"
#include "game/screens/main/monthly_report.h"
#include "game/screens/main/move_mode.h"
#include "game/screens/main/painting.h"
#include "game/screens/main/route_mode.h"
#include "game/screens/main/sale_mode.h"
#include "game/screens/main/screenshot_mode.h"
#include "game/screens/main/shortcuts.h"
#include "game/screens/main/store_touch.h"
#include "game/screens/main/tap_room.h"
#include "game/screens/runtime/form_manager.h"
#include "game/store/model_in_hand.h"
#include "game/store/script_event.h"
#include "res/com.h"

namespace game {
namespace {

using SoftLabelControll::IsPushSoftLabel;

constexpr int EFFECT_ANIM_TIME = 30;  // the pause at a point in focus when more points follow

}  // namespace

void SelectForm::changeState(STATE state, int id) {
  const bool placing = state == STATE::BUILD || state == STATE::BUILD_ROUTE;
  viewBeforePlacing_.reset();
  if (placing) viewBeforePlacing_ = Camera::getCurrentCameraPosition();
  handedAModelWhileCovered_ = placing && !IsTopForm();
  state_.Set(state);
  cursorPreview_->RestartBlink();
  switch (state) {
    case STATE::MAIN:
      Camera::GetInstance().camera_mode = Camera::CAMERA_MODE_TENANTCUSTOMER;
      break;
    case STATE::BUILD:
      InHand().buildDirection_ = 0;
      InHand().totalBuild = 0;
      Store().SetCompatSPTenantIdList(id);
      PrepareBuilding(id);
      break;
    case STATE::BUILD_ROUTE:
      target_address.reset();
      buildRoadStart_.reset();
      PrepareBuilding(id);
      break;
    case STATE::DESTROY:
      PreparePicking();
      BuildMarks::SetPutTenantDestroy();
      break;
    case STATE::MOVE:
      PreparePicking();
      BuildMarks::SetPutTenantMove();
      InHand().buildId = kNoModel;
      buildRoadStart_.reset();
      if (Store().FirstTimeShown(ShownOnce::EVENT_ACT2, PlayerData::EVENT_ACT2_CHANGE_T)) {
        Push(Screens::Talk(TalkData::TALK_MSG_ID_INIT_CHANGE_T));
      }
      break;
    case STATE::CAPTURE:
      SetSoftLabel(SoftLabel::NONE, SoftLabel::MODORU);
      break;
    case STATE::EXPAND:
      expansion_->Start();
      break;
    case STATE::EVENT:
      PreparePicking();
      break;
    case STATE::CAPTURE_EXE:
    case STATE::FOCUS:
    case STATE::MENU:
      break;
  }
}

void SelectForm::PrepareBuilding(int id) {
  InHand().buildId = id;
  BuildMarks::SetPutTenantRect(*this, id);
  OfferSpotInView();
  if (Store().FirstTimeShown(ShownOnce::EVENT_ACT, PlayerData::EVENT_ACT_INIT_BUILD)) {
    ScriptEvent::ExecEvent(EventData::EVENT_INIT_BUILD_TUTORIAL);
  }
}

// The mode starts with a spot marked, its ghost and price on show and the cursor on it, so that
// the select key builds where the player sees what it costs, never at a leftover cell outside the
// store: the place that a hint on show names for the model, the view sliding to show it, or else
// the spot that can take it nearest the middle of the view. The spot is sought where the ghost
// shows whole: below the status frame and above the bars at the bottom, and clear of what the view
// draws over the store meanwhile.
void SelectForm::OfferSpotInView() {
  const int top = ToDisplayUnits(Painting::StatusFrameHeight());
  const int bottom = ToDisplayUnits(bottomBars().Top());
  const BoxI clearOfFrames{0, top, VisibleWidth(), bottom - top};
  const std::vector<BoxI> covers = CoversOverTheStore();
  const ChipModelData& model = BuildModel();
  std::optional<Address> spot = HintedPlace::For(model);
  if (spot) {
    BuildMarks::ScrollToShow(model, *spot, clearOfFrames, covers);
    UpdateStaticRender();
  }
  const bool shownClear = spot && BuildMarks::IsGhostInside(model, *spot, clearOfFrames) &&
                          BuildMarks::IsClearOf(model, *spot, covers);
  if (!shownClear) spot = BuildMarks::SpotNearest(model, clearOfFrames, covers);
  if (!spot) return;
  Cursor() = *spot;
  // A walkway's start is only pointed at, for the select key: a press on a marked start fixes it
  // at once, which a press that goes on to pan the view must not do.
  if (GetState() == STATE::BUILD) touch_->Mark(*spot);
}

// The panels that the view draws over the store while a place is chosen, in display units. The
// bars and notices are not among them: they move out of the way themselves.
std::vector<BoxI> SelectForm::CoversOverTheStore() const {
  std::vector<BoxI> covers;
  if (const std::optional<BoxI> ranking = HudGauges::UpperRankingInfoBox()) {
    covers.push_back({ToDisplayUnits(ranking->x), ToDisplayUnits(ranking->y),
                      ToDisplayUnits(ranking->width), ToDisplayUnits(ranking->height)});
  }
  return covers;
}

void SelectForm::PreparePicking() {
  target_address.reset();
  isShowSelectTenaneRect_ = false;
  UpdateStaticRender();
}

void SelectForm::LeaveMode() {
  state_.Set(STATE::MAIN);
  InHand().buildId = kNoModel;
  isShowSelectTenaneRect_ = false;
  ResetBuildFlag();
  SetSoftLabel(SoftLabel::NONE, SoftLabel::NONE);
  ReturnToThePlayersView();
}

void SelectForm::PlayerMovesTheView() {
  viewBeforePlacing_.reset();
  hintedPlaceSlide_->PlayerTakesTheView();
}

void SelectForm::ReturnToThePlayersView() {
  if (!viewBeforePlacing_) return;
  const Pixel view = *std::exchange(viewBeforePlacing_, std::nullopt);
  Camera::GetInstance().SetCameraPosition(view.x, view.y);
  UpdateDispPos();
  UpdateStaticRender();
}

void SelectForm::CaptureMode(int /*unlock_type*/) { screenshot_->Enter(); }

bool SelectForm::isNowSelectRoad() { return Cursor() == ROAD_ADDRESS; }

ChipModelData& SelectForm::BuildModel() const { return Data::chipModelData()[InHand().buildId]; }

bool SelectForm::IsBuildingStep() const {
  return InHand().buildId == ChipModelData::ID_BUILDING_STAIR ||
         InHand().buildId == ChipModelData::ID_BUILDING_ESCALATOR;
}

void SelectForm::ResetBuildFlag() {
  for (Tenant& cell : Building().Cells()) cell.flg_build = false;
  showCursorNo_ = false;
  UpdateStaticRender();
}

bool SelectForm::TenantMoveMode2(int no) {
  InHand().buildId = no;
  return true;
}

// The key's press is used up even when a tap came with it.
std::optional<Address> SelectForm::TakeConfirmedCell() {
  const bool keyPressed = WasSelectPressed();
  const std::optional<Address> tapped = touch_->TakeConfirmation();
  const PressSettle::Taken taken =
      keyPressed ? PressSettle::Taken::ByAKey : PressSettle::Taken::ByATap;
  if ((keyPressed || tapped) && pressSettle_.Drops(taken)) return std::nullopt;
  if (tapped) return tapped;
  if (keyPressed) return Cursor();
  return std::nullopt;
}

// The cards over the store fade with the screen's steps in every mode that shows them, so that none
// stays up while a mode waits for a tap. The screenshot's modes hide them.
void SelectForm::AgeHudCards() {
  if (isCaptureState()) return;
  HudGauges::UpdateBalanceGauge();
  HudGauges::UpdateQualityLvUpReward();
}

void SelectForm::RunState() {
  AgeHudCards();
  switch (GetState()) {
    case STATE::MAIN:
      return StateMain();
    case STATE::BUILD:
      return BuildMode::StateBuild(*this);
    case STATE::BUILD_ROUTE:
      return RouteMode::StateBuildRoute(*this);
    case STATE::DESTROY:
      return destroyMode_->StateDestroy();
    case STATE::MOVE:
      return MoveMode::StateMove(*this);
    case STATE::CAPTURE:
      return screenshot_->StateCapture();
    case STATE::CAPTURE_EXE:
      return screenshot_->Capture();
    case STATE::EXPAND:
      return expansion_->StateExpand();
    case STATE::FOCUS:
      return StateFocus();
    case STATE::EVENT:
      return SaleMode::StateEvent(*this);
    case STATE::MENU:
      return StateMenu();
  }
}

// One tick of the game. The store's own part is the simulation's; an event that opens a window
// ends the tick early.
void SelectForm::StateMain() {
  monthlyReport_->Update_middleWindow(touch_->TakeTap().has_value());
  if (!Simulation::GetInstance().Step()) return;
  ReadMainKeys();
}

void SelectForm::ReadMainKeys() {
  if (IsPushSoftLabel(SoftLabel::BONUS)) {
    formMan_->Push(std::make_shared<InstallForm>(InstallForm::TYPE_INSTALL_BONUS));
    return;
  }
  if (IsPushSoftLabel(SoftLabel::MENU)) return changeState(STATE::MENU);
  if (Settings::IsDebug() && canvas_->CheckKeyPulse(Canvas::KEY_0)) OpenDebugMenu();
}

// A new menu each time, so that it starts on its first page with every choice at 0.
void SelectForm::OpenDebugMenu() {
  Log::Println("formMan_.GetCurrentForm().ToString()=" +
               Deref(formMan_->GetCurrentForm()).ToString());
  formMan_->Push(std::make_shared<DebugForm>());
}

// The camera returns the screen to MAIN once no point is left.
void SelectForm::StateFocus() {
  Camera& camera = Camera::GetInstance();
  if (camera.cnt_autoFocus < Camera::TIME_AUTOFOCUS || focus_cam_pos_list.empty()) return;
  const int pause = focus_cam_pos_list.size() > 1 ? EFFECT_ANIM_TIME : 0;
  if (++effect_frame <= pause) return;
  effect_frame = 0;
  camera.cnt_autoFocus = 0;
  focus_cam_pos_list.erase(focus_cam_pos_list.begin());
}

void SelectForm::StateMenu() {
  if (canvas_->CheckKeyRepeat(Canvas::KEY_UP)) mainMenu_->MoveSelection(-1);
  if (canvas_->CheckKeyRepeat(Canvas::KEY_DOWN)) mainMenu_->MoveSelection(1);
  if (canvas_->CheckKeyRepeat(Canvas::KEY_SELECT)) SelectMainMenu(mainMenu_->Selection());
  if (canvas_->CheckKeyRepeat(Canvas::KEY_BACK) || WasBackPressed()) changeState(STATE::MAIN);
  if (IsPushSoftLabel(SoftLabel::SAVE)) Push(Screens::SaveDialog());
}

}  // namespace game
