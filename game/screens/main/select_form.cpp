// The main screen's life cycle, its update, and its services to other code.

#include "game/screens/main/select_form.h"

#include <algorithm>
#include <cmath>

#include "framework/app/application.h"
#include "framework/app/launcher.h"
#include "framework/base/config.h"
#include "framework/base/jsystem.h"
#include "framework/base/log.h"
#include "game/building/temp_node.h"
#include "game/customers/character_manager.h"
#include "game/screens/main/ambient_life.h"
#include "game/screens/main/bottom_bars.h"
#include "game/screens/main/camera_flight.h"
#include "game/screens/main/camera_keys.h"
#include "game/screens/main/clouds.h"
#include "game/screens/main/cursor_preview.h"
#include "game/screens/main/destroy_mode.h"
#include "game/screens/main/expansion_tour.h"
#include "game/screens/main/frame_skip.h"
#include "game/screens/main/hinted_place_slide.h"
#include "game/screens/main/hud_gauges.h"
#include "game/screens/main/info_bar_controller.h"
#include "game/screens/main/main_menu_bar.h"
#include "game/screens/main/monthly_report.h"
#include "game/screens/main/painting.h"
#include "game/screens/main/passing_traffic.h"
#include "game/screens/main/scenery.h"
#include "game/screens/main/screenshot_mode.h"
#include "game/screens/main/shop_picker.h"
#include "game/screens/main/shortcuts.h"
#include "game/screens/main/status_bar_top.h"
#include "game/screens/main/store_touch.h"
#include "game/screens/main/store_view.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/frame_counter.h"
#include "game/screens/runtime/game_pad.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/window_placement.h"
#include "game/store/model_in_hand.h"
#include "game/store/placement.h"
#include "game/store/script_event.h"
#include "game/vehicles/vehicle_manager.h"

namespace game {
namespace {

using Painting::ViewHeight;
using Painting::ViewWidth;

// Marks the time within an update, however the update ends.
class UpdateScope {
 public:
  explicit UpdateScope(bool& within) : within_(within) { within_ = true; }
  ~UpdateScope() { within_ = false; }
  // A copy would clear the flag when it died, while the update was still running.
  UpdateScope(const UpdateScope&) = delete;
  UpdateScope& operator=(const UpdateScope&) = delete;

 private:
  bool& within_;
};

constexpr int kPercent = 100;
constexpr int kFastSteps = 2;

// ToString uses the state's number as the index, so the names must keep the order of the states
// and a new state needs a name here.
constexpr FixedArray kStateNames{"MAIN",  "BUILD",   "BUILD_ROUTE", "DESTROY",
                                 "MOVE",  "CAPTURE", "CAPTURE_EXE", "EXPAND",
                                 "FOCUS", "EVENT",   "MENU"};

// A developer's fast-forward: the steps while the key 4, 5 or 6 is held.
int FastForward(int steps, const FixedArray<int, 3>& stepsByKey) {
  constexpr int kFlatOut = 2000;
  constexpr FixedArray kKeys{Canvas::KEY_4, Canvas::KEY_5, Canvas::KEY_6};
  Canvas& canvas = Canvas::GetInstance();
  // The pair is tested first, as either key alone would match in the loop below. There the first
  // held key in the order 4, 5, 6 wins, and with none held the steps come back unchanged.
  if (canvas.CheckKeyRepeat(Canvas::KEY_4) && canvas.CheckKeyRepeat(Canvas::KEY_5)) return kFlatOut;
  for (int i = 0; i < kKeys.Length(); ++i) {
    if (canvas.CheckKeyState(kKeys[i])) return stepsByKey[i];
  }
  return steps;
}

void LoadResources() {
  // The set belongs to the application, so one that is already loaded is kept.
  if (App().resSelect_) return;
  const auto set = std::make_shared<ResourceManager>();
  set->SetRecordNameBits(0);
  set->Load(AppData::RS_RESOURCE, RSRES::SELECT);
  App().resSelect_ = set;
}

void ReleaseResources() {
  // The pointer leaves the application before the set is disposed of, so nobody finds a dead set
  // there. The animation entry is keyed by the set's address and must go too, or a later set at
  // the same address could meet it.
  const std::shared_ptr<ResourceManager> set = std::exchange(App().resSelect_, nullptr);
  if (!set) return;
  App().imageAnimationInfos_.erase(set.get());
  set->Dispose();
}

}  // namespace

// The helpers receive a form that is still being built, so their constructors must not rely on its
// state. The status bar and the bottom bars are not made here but in Init.
SelectForm::SelectForm()
    : MyFormBase(AppData::FORMID_SELECT),
      ambientLife_(std::make_unique<AmbientLife>(*this)),
      flight_(std::make_unique<CameraFlight>(*this)),
      cameraKeys_(std::make_unique<CameraKeys>()),
      clouds_(std::make_unique<Clouds>(*this)),
      cursorPreview_(std::make_unique<CursorPreview>(*this)),
      destroyMode_(std::make_unique<DestroyMode>(*this)),
      expansion_(std::make_unique<ExpansionTour>(*this)),
      pace_(std::make_unique<FrameSkip>()),
      hintedPlaceSlide_(std::make_unique<HintedPlaceSlide>(*this)),
      mainMenu_(std::make_unique<MainMenuBar>()),
      monthlyReport_(std::make_unique<MonthlyReport>()),
      scenery_(std::make_unique<Scenery>(*this)),
      screenshot_(std::make_unique<ScreenshotMode>(*this)),
      shopPicker_(std::make_unique<ShopPicker>(*this)),
      touch_(std::make_unique<StoreTouch>(*this)),
      storeView_(std::make_unique<StoreView>(*this)),
      traffic_(std::make_unique<PassingTraffic>(*this)) {
  selectForm_ = this;
}

SelectForm::~SelectForm() {
  // If another form has registered itself meanwhile, its entry is left alone.
  if (selectForm_ == this) selectForm_ = nullptr;
}

bool SelectForm::Init() {
  view_ = &GameView::GetInstance();
  MyFormBase::Init();
  LoadResources();
  canvas_->SetBackground(Graphics::WHITE);
  app_->SetOrientation(App().GetSysInt(SYSSAVEI::SCREEN_ORIENTATION));

  state_.Set(STATE::MAIN);
  stepsPerFrame_ = StepsPerFrameSetting();
  loopCounter_ = 0;
  Simulation::GetInstance().RestartStepCount();
  // A value of -1 stands for nothing selected.
  selectChip_ = selArea_ = -1;
  InHand().buildId = kNoModel;
  showCursor_ = showCursorNo_ = false;
  // With the size noted here, the first update does not take it for a change of screen size.
  currentView_W = ViewWidth();
  currentView_H = ViewHeight();

  InitZoom();
  Camera::GetInstance().SetCameraLimit(0, 0);
  UpdateDispPos();
  storeView_->Open();
  statusBarTop_ = std::make_unique<StatusBarTop>();
  bottomBars_ = std::make_unique<BottomBars>(*this);
  *mainMenu_ = MainMenuBar();
  *monthlyReport_ = MonthlyReport();
  scenery_->Init();
  clouds_->Init();
  ambientLife_->Init();

  App().PlayBgm(AppData::RESSOUND_BGM_MAIN_NORMAL);
  if (Config::DEBUG) pad_->SetShowDebugButton(true);
  TempNode::GetInstance().SetMovePathData();
  Store().CreateEquipBuildV();
  return true;
}

void SelectForm::InitZoom() {
  const int savedScale = App().Save().GetInt(SAVEI::SCALE);
  // A saved scale of 0 or less counts as none and gives the default.
  scale_ = savedScale > 0 ? savedScale : kDefaultScale;
  scaleMin_ = App().IsPriorityDrawing() ? PINCH_SCALE_MIN_PRIORITY_DRAWING
                                        : PINCH_SCALE_MIN_PRIORITY_PERFORMANCE;
  zoomOutScale_ = App().GetSysInt(SYSSAVEI::ZOOM_OUT) == 0 ? kZoomOutAllowance : 0;
  touch_->Init();
  // Writing the quality setting back applies it.
  SetTouchValue(GameView::VALUE_QUALITY, GetTouchValue(GameView::VALUE_QUALITY, 0));
}

bool SelectForm::Finish() {
  MyFormBase::Finish();
  // Init loads the pictures again, so the form can be opened anew after this.
  ReleaseResources();
  storeView_->Close();
  // The screens that follow, such as the title, have no status frame to make room for.
  ui::WindowPlacement::WithdrawStatusFrame();
  return true;
}

// An update first settles what the last frame showed, then runs a varying number of steps, and
// then does the work due once a frame whatever the speed. Work that must keep pace with the game's
// time belongs in Step; work tied to the picture belongs here.
bool SelectForm::Update() {
  const UpdateScope scope(updating_);
  NoteUncovering();
  FinishLastFrame();
  // The two calls above ask how long the form has been on top as of the last frame, so they must
  // stay ahead of the base class's update.
  MyFormBase::Update();
  CheckScreenSize();
  CountFrame(frame_);
  touch_->EndFrame();

  const int steps = CountSteps();
  for (int i = 0; i < steps; ++i) {
    if (loopCounter_ == 0) App().ResetImageAnimation();
    App().UpdateImageAnimations();
    Step(i == 0);
  }
  // In every state, as a build or a move in a mode ends the hint that asked for it.
  ScriptEvent::AdvanceTheHints();
  // The state is read after the steps, so an expansion that began in one of them is worked on in
  // this same update.
  if (GetState() == STATE::EXPAND) expansion_->Work();
  statusBarTop_->Update();

  // Asked once after all the steps, so an update saves at most once even at high speed.
  const bool weekToSave = Simulation::GetInstance().TakeAutomaticSave();
  if (weekToSave) App().SaveGame(/*automatic=*/true, /*immediate=*/true);
  // Taking the flag clears it, so one uncovering leads to one count of new tenants.
  if (std::exchange(flg_update, false)) Store().CountNewTenants();
  cursorPreview_->FollowCursor();
  cursorPreview_->PlaceCheckCursor();
  return true;
}

// The framework counts a form's updates afresh each time it comes back to the top, so a count
// of none after the first update means that another screen lay over this one meanwhile. A flight
// of the camera takes the store from the player as a window does, until it is back at his view.
void SelectForm::NoteUncovering() {
  // The first update has no frame before it and would otherwise look like an uncovering.
  const bool firstUpdate = !std::exchange(updatedBefore_, true);
  pressSettle_.CountFrame();
  const bool flying = GetState() == STATE::FOCUS;
  // The time moves on in every update that is covered or in flight, so it ends up as the last
  // moment at which the player did not have the store.
  if (!IsUncovered() || flying) lastCoveredMillis_ = JSystem::CurrentTimeMillis();
  if (WasOnTopLastFrame() || firstUpdate) return;
  lastCoveredMillis_ = JSystem::CurrentTimeMillis();
  flg_update = true;
  // This note is cleared before the return below, so that it cannot colour the closing of some
  // later window.
  const bool handedAModel = std::exchange(handedAModelWhileCovered_, false);
  // Windows that were taken back closed at no press of the player's.
  if (std::exchange(tookWindowsBack_, false)) return;
  pressSettle_.Restart(GameView::LatestPress(), handedAModel
                                                    ? PressSettle::Closing::ByChoosingAModel
                                                    : PressSettle::Closing::ByAPress);
}

// Only the screen on top draws its HUD.
bool SelectForm::WasOnTopLastFrame() const { return continuousUpdate_ > 0; }

// What the last frame showed has run its course before the steps can start anything new, as when
// the frame ended.
void SelectForm::FinishLastFrame() {
  if (GetState() == STATE::EXPAND) expansion_->LeaveFinishedSide();
  CountDownCursor();
  // Points and descriptions count as shown only if the HUD was drawn, which a covering screen
  // prevents.
  if (WasOnTopLastFrame()) {
    statusBarTop_->CountShownPoints();
    HudGauges::CountBattlePointsShown();
    HudGauges::CloseBattleDescriptionShown(*this);
  }
}

// The cursor shows for a while after the touch or key that moved it, a frame at a time.
void SelectForm::CountDownCursor() {
  if (!showCursor_) return;
  int& framesLeft = Camera::GetInstance().notDisp_cnt;
  // With 2 frames left, two updates count down to 0 and the third hides the cursor.
  if (framesLeft < 1) {
    showCursor_ = false;
  } else {
    --framesLeft;
  }
}

void SelectForm::CheckScreenSize() {
  if (currentView_W == ViewWidth() && currentView_H == ViewHeight()) return;
  Log::Info("Screen size change");
  // This must come before FitViewSize, which overwrites the old height. The difference loses its
  // sign: from 900 to 1000 and from 1000 to 900 both give 100.
  offViewY = std::abs(currentView_H - ViewHeight());
  FitViewSize();
}

void SelectForm::FitViewSize() {
  currentView_W = ViewWidth();
  currentView_H = ViewHeight();
  Camera& camera = Camera::GetInstance();
  // The limits are left alone during an expansion, here as in Step.
  if (GetState() != STATE::EXPAND) camera.SetCameraLimit(0, 0);
  const Pixel position = Camera::getCurrentCameraPosition();
  // The camera gets its own position back once the new size and limits are set, and the bars and
  // the static picture follow from there.
  camera.SetCameraPosition(position.x, position.y);
  bottomBars_->UpdateUIPosition();
  UpdateStaticRender();
}

// The test aid multiplies the steps of the store at play as the fast speed does.
int SelectForm::CountSteps() {
  const bool playing = GetState() == STATE::MAIN;
  const bool fast = App().Save().GetInt(SAVEI::GAME_SPEED) == 1 && playing;
  int steps = fast ? kFastSteps : 1;
  if (Config::DEBUG_CMD) steps = FastForward(steps, {60, 30, 10});
  if (Config::PTW) steps = FastForward(steps, {2, 20, 10});
  // More than two steps can come from the test keys alone, and these skip the pacing so that the
  // number holds exactly. Otherwise the factors multiply: 2 steps at fast speed, a pace of 1 and a
  // stepsPerFrame_ of 2 make 4. Outside the state MAIN both the fast speed and stepsPerFrame_ are
  // ignored.
  if (steps > kFastSteps) return steps;
  const int paced = steps * pace_->NextFactor();
  return playing ? paced * stepsPerFrame_ : paced;
}

void SelectForm::InitFpsBoost() { pace_->InitFpsBoost(); }

int SelectForm::GetFpsSkipNum() { return pace_->GetFpsSkipNum(); }

// The camera's flights and its select key take only the first step of an update.
void SelectForm::Step(bool first) {
  Camera& camera = Camera::GetInstance();
  if (GetState() != STATE::EXPAND) camera.SetCameraLimit(0, 0);
  // A dialog that is set costs one whole step: it is dropped, and nothing below runs until the
  // next step.
  if (std::exchange(dialog_, nullptr)) return;

  // Each moves the view before the cells take their places on it.
  if (first) flight_->Update();
  if (first) hintedPlaceSlide_->Update();
  UpdateDispPos();
  traffic_->Update();
  scenery_->UpdateSky();
  bottomBars_->Update();
  InfoBarController::GetInstance().Update();
  UpdateDelaySubForm();
  OpenHeldWindows();
  Ch_cursorNo();
  touch_->MoveCursor();
  if (first) touch_->KeepTheChoiceInSight();  // the tick and price are drawn once an update
  Store().UpdateBGM();
  Store().Update_ef();
  Building().Update_efEquipBonus();

  if (first && GetState() == STATE::MAIN) shopPicker_->Update();
  // The current state runs last, on positions, windows and a cursor that this step has already
  // brought up to date.
  RunState();
}

void SelectForm::UpdateDispPos() {
  // Painters such as Scenery read these stored offsets and not the camera, so a camera move shows
  // once this has run.
  const Pixel offset = getCurrentOffset();
  ofsX = offset.x;
  ofsY = offset.y;
  Building().UpdateDispPos();
  CharacterManager::GetInstance().UpdateDispPos();
  VehicleManager::GetInstance().UpdateDispPos();
}

// The special floor's window counts from the start of the flight that shows the floor.
void SelectForm::UpdateDelaySubForm() {
  // A count of -1 means that no window is waiting. While the flight still waits to show its place,
  // the count stands still.
  if (tmp_delaySubFormCnt == -1 || !tmp_delaySubForm || flight_->WaitsToShow()) return;
  // The count falls before it is tested: a count of 3 hands the window over on the third step, and
  // 1 or 0 on the first. As it counts steps and not frames, a faster game shortens the wait.
  if (--tmp_delaySubFormCnt > 0) return;
  tmp_delaySubFormCnt = -1;
  // The exchange empties the field, so the window is handed over once.
  HoldWindow(std::exchange(tmp_delaySubForm, nullptr), StoreNotice::Over::MAIN_SCREEN);
}

void SelectForm::Ch_cursorNo() {
  // A move counts as placing once a model has been picked up. In other states showCursorNo_ keeps
  // its last value.
  const bool placing =
      GetState() == STATE::BUILD || (GetState() == STATE::MOVE && InHand().buildId != kNoModel);
  if (placing) showCursorNo_ = !Placement::ChPutTenant(BuildModel(), Cursor(), false);
}

bool SelectForm::OnTouchEvent(TouchEvent& e) { return touch_->OnTouchEvent(e); }

int SelectForm::GetTouchValue(int type, int index) {
  switch (Key::TypeOf(type)) {
    case GameView::VALUE_SELECT:
      // This value reads as 1 at all times, and SetTouchValue ignores writes to it.
      return 1;
    case GameView::VALUE_LOCATION_SELECT:
      return selArea_;
    case GameView::VALUE_BUILDING_SELECT:
      return selectChip_;
    default:
      return MyFormBase::GetTouchValue(type, index);
  }
}

void SelectForm::SetTouchValue(int type, int value) {
  switch (Key::TypeOf(type)) {
    case GameView::VALUE_SELECT:
      break;
    case GameView::VALUE_LOCATION_SELECT:
      // Area and building exclude each other, so choosing one resets the other to -1.
      selectChip_ = -1;
      selArea_ = value;
      break;
    case GameView::VALUE_BUILDING_SELECT:
      selectChip_ = value;
      selArea_ = -1;
      break;
    default:
      MyFormBase::SetTouchValue(type, value);
  }
}

String SelectForm::ToString() const {
  return String("SelectForm:") + kStateNames[static_cast<int>(GetState())];
}

bool SelectForm::IsTopForm() const {
  const FormPtr top = FormManager::GetInstance().GetTopForm();
  // A transition lying on top still counts as this form being on top. IsUncovered is stricter and
  // accepts the form itself alone.
  return top && (top.get() == this || top->GetId() == AppData::FORMID_TRANS);
}

bool SelectForm::IsUncovered() const {
  return FormManager::GetInstance().GetTopForm().get() == this;
}

void SelectForm::SelectMainMenu(int index) {
  // An index for which there is no screen does nothing.
  if (const FormPtr screen = MainMenuBar::ScreenOf(index)) Push(screen);
}

BottomBars& SelectForm::bottomBars() const { return Deref(bottomBars_); }

void SelectForm::SetScale(int scale) {
  // A scale out of range is moved to the nearest limit, and that value is what gets saved. If
  // nothing changes, the return below spares the save and the redraw.
  const int newScale = AppData::Clamp(scale, GetScaleMin(), GetScaleMax());
  if (newScale == scale_) return;
  // Both sizes are derived from scale_, so they must be read before it is replaced.
  const int oldWidth = GetGameWidth();
  const int oldHeight = GetGameHeight();
  scale_ = newScale;
  App().Save().SetInt(SAVEI::SCALE, newScale);

  const Pixel position = Camera::getCurrentCameraPosition();
  // Half the change in size keeps the middle of the view in place. A view 400 pixels wide shows
  // 400 units at scale 100 and 200 at scale 200, so the camera's x changes by -100.
  Camera::GetInstance().SetCameraPosition(position.x + (GetGameWidth() - oldWidth) / 2,
                                          position.y + (GetGameHeight() - oldHeight) / 2);
  UpdateStaticRender();
}

// At scale 200, 300 game pixels are 150 display units, and ToGamePixels turns 150 back into 300.
// Both work in whole numbers, so at other scales a value may not survive the round trip.
int SelectForm::ToDisplayUnits(int gamePixels) const { return Div(gamePixels * kPercent, scale_); }

int SelectForm::ToGamePixels(int displayUnits) const { return displayUnits * scale_ / kPercent; }

int SelectForm::GetGameWidth() const { return ToDisplayUnits(ViewWidth()); }

int SelectForm::GetGameHeight() const { return ToDisplayUnits(ViewHeight()); }

int SelectForm::GetDrawnWidth() const {
  // Worked out in floating point and rounded up, so that a column showing in part is drawn too:
  // 1.5 columns beyond the view add 2.
  const float columnsBeyond = Painting::UnitsBeyondView() * kPercent / scale_;
  return GetGameWidth() + static_cast<int>(std::ceil(columnsBeyond));
}

bool SelectForm::CheckViewArea(int x, int y, int corrX, int corrY) const {
  return CheckViewAreaX(x, corrX) && CheckViewAreaY(y, corrY);
}

bool SelectForm::CheckViewAreaX(int x, int corrX) const {
  // The margin applies on both sides and the bounds count as inside: with a width of 400 and a
  // corrX of 30, x may run from -30 to 430.
  return x >= -corrX && x <= GetGameWidth() + corrX;
}

bool SelectForm::CheckViewAreaY(int y, int corrY) const {
  return y >= -corrY && y <= GetGameHeight() + corrY;
}

Pixel SelectForm::getCurrentOffset() {
  const Pixel camera = Camera::getCurrentCameraPosition();
  return {AppData::VIEW_X + camera.x, AppData::VIEW_Y + camera.y};
}

std::pair<int, int> SelectForm::GetActiveX() {
  // The active stretch ends one cell inside the camera's limit on either side.
  return {Camera::limit_left_camera + CELL_W, Camera::limit_right_camera - CELL_W};
}

bool SelectForm::DrawDebug() {
  return Config::DEBUG && !Config::PTW && !GamePad::GetInstance().IsHide() &&
         !FormManager::GetInstance().IsPause();
}

}  // namespace game
