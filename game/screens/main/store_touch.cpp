#include "game/screens/main/store_touch.h"

#include <algorithm>

#include "framework/base/pelmo_math.h"
#include "game/screens/main/bottom_bars.h"
#include "game/screens/main/camera_keys.h"
#include "game/screens/main/cursor_preview.h"
#include "game/screens/main/hinted_place_slide.h"
#include "game/screens/main/info_bar_controller.h"
#include "game/screens/main/painting.h"
#include "game/screens/main/shortcuts.h"
#include "game/screens/main/tap_room.h"
#include "game/screens/runtime/game_view.h"
#include "game/store/model_in_hand.h"
#include "game/store/rival.h"
#include "platform/input/input.h"

namespace game {
namespace {

constexpr int kDeadZone = 3;  // game pixels that a tap may stray
constexpr int kPinchHeadStart = 20;
constexpr int PINCH_SACLE_PADDING = 40;  // the width of each sticky zoom level
constexpr int kLowStickyScale = 50;
constexpr int kHighStickyScale = 100;

bool IsUnderCursor(const BoxI& box) {
  constexpr int kCursorSize = 5;
  const Vector3D& cursor = Camera::GetInstance().cursor_pos;
  return PelmoMath::CheckHitRect(ToInt(cursor.x_), ToInt(cursor.y_), kCursorSize, kCursorSize,
                                 box.x, box.y, box.width, box.height);
}

bool IsUnderCursor(const std::optional<BoxI>& box) { return box && IsUnderCursor(*box); }

void MoveCamera(int dx, int dy) {
  const Pixel position = Camera::getCurrentCameraPosition();
  Camera::GetInstance().SetCameraPosition(position.x + dx, position.y + dy);
}

// Whether a press in game pixels comes down on a notice or a hint shown over the store, where the
// player has seen it: one that has just come over the spot was not there when they aimed.
bool IsOnNotice(int x, int y) {
  const auto holds = [x, y](const BoxI& bar) {
    return x >= bar.x && x < bar.x + bar.width && y >= bar.y && y < bar.y + bar.height;
  };
  return std::ranges::any_of(InfoBarController::GetInstance().SeenBoxes(), holds);
}

bool IsPastTheStore(Address cell) { return cell != ROAD_ADDRESS && !IsInStore(cell); }

// A shop in hand is shown only where it could stand: on the building, or on a cell beside it
// that is on offer; the rest of the sky and the road take none.
bool HoldsAShop() {
  const MainState state = SelectForm::GetState();
  return state == MainState::BUILD ||
         (state == MainState::MOVE && InHand().buildId != SelectForm::kNoModel);
}

bool CanShowAShop(Address cell) {
  return IsInStore(cell) && (IsBuilt(cell) || Building().At(cell).flg_build);
}

Address WithinTheStore(Address cell) {
  const CellArea store = TenantMap::GetSetSpaceAddress();
  return {std::clamp(cell.x, store.first, store.last), std::clamp(cell.y, store.bottom, store.top)};
}

float Slowed(float speed) {
  constexpr float kKept = 0.9f;
  constexpr float kAtRest = 0.25f;
  const float slower = speed * kKept;
  return std::abs(slower) <= kAtRest ? 0 : slower;
}

int ScaleOfPinch(int value) {
  if (value < kLowStickyScale) return std::min(value + PINCH_SACLE_PADDING, kLowStickyScale);
  if (value > kHighStickyScale) return std::max(value - PINCH_SACLE_PADDING, kHighStickyScale);
  return value;
}

}  // namespace

void StoreTouch::Init() {
  pinchScaleValue_ = screen_.scale_ + kPinchHeadStart;
  touchDragCamera_ = touchBuildDrag_ = touchConfirm_ = false;
  addX_ = addY_ = 0;
}

bool StoreTouch::OnTouchEvent(const TouchEvent& e) {
  const TouchComponent& region = Deref(e.component);
  const bool released = !GameView::GetInstance().CheckFirstTouch(region.id, region.value);
  const bool clicked = released && e.type == TouchEvent::TYPE_CLICK;
  switch (region.id) {
    case Key::STATE::CAMERA:
      OnTouchCamera(e.type, e);
      return false;
    case Key::STATE::MENU:
      OnMenuButton(e, clicked);
      return false;
    case Key::STATE::SALE_GAUGE:
      if (released && e.type == TouchEvent::TYPE_DOWN) return true;
      Store().MarkShown(ShownOnce::EVENT_ACT, PlayerData::EVENT_ACT_INIT_SALE_GAUGE);
      screen_.showDescription = true;
      return false;
    case Key::STATE::RIVAL:
      if (!clicked) screen_.Push(Screens::RivalInfo(/*justAppeared=*/false));
      return clicked;
    case Key::STATE::VIP:
      if (!clicked) screen_.Push(Screens::VipChallenge(Store().now_vipChallengeId));
      return clicked;
    default:
      return true;
  }
}

// A drag that starts on a button moves the view. A plain drag event measures from the touch's
// start, so it can stand in for the first step only.
void StoreTouch::OnMenuButton(const TouchEvent& e, bool clicked) {
  if (clicked) {
    touchDragCamera_ = false;
    // A window's way back may stand where a menu button is: a click that comes while the store
    // rests after the window closed was the window's.
    if (screen_.pressSettle().Drops(PressSettle::Taken::ByATap)) return;
    screen_.SelectMainMenu(e.component->value);
    return;
  }
  const bool startsDrag = e.type == TouchEvent::TYPE_DRAG && !dragged_;
  OnTouchCamera(startsDrag ? TouchEvent::TYPE_GRID_DRAG : e.type, e);
}

// The hand is asked too, as the store may never hear of a release that a window took.
bool StoreTouch::IsPressing() const {
  const platform::Input& input = platform::Input::GetInstance();
  const bool down = input.TouchCount() > 0 || input.IsMouseDown(platform::MouseButton::Left);
  return touchNow && down;
}

void StoreTouch::OnTouchCamera(int type, const TouchEvent& e) {
  switch (type) {
    case TouchEvent::TYPE_DOWN:
      return OnDown(e);
    case TouchEvent::TYPE_UP:
      return OnUp(e);
    case TouchEvent::TYPE_CLICK:
      return OnClick();
    case TouchEvent::TYPE_GRID_DRAG:
      return OnDrag(e);
    case TouchEvent::TYPE_PINCH:
      return OnPinch(e.pinch);
  }
}

Address StoreTouch::AddressUnder(const TouchEvent& e) const {
  return Building().GetAddressFromScreen(screen_.ToDisplayUnits(e.x), screen_.ToDisplayUnits(e.y));
}

void StoreTouch::PickAddress(const TouchEvent& e) {
  const Address pressed = AddressUnder(e);
  if (HoldsAShop() && !CanShowAShop(pressed)) return;
  Cursor() = pressed;
  screen_.isShowSelectTenaneRect_ = IsInStore(Cursor()) && IsBuilt(Cursor());
  screen_.UpdateStaticRender();
}

void StoreTouch::OnDown(const TouchEvent& e) {
  pressOnTheStore_ = GameView::LatestPress();
  screen_.hintedPlaceSlide().PressComesDown();  // he may be about to look for himself
  touchNow = true;
  down_ = {e.x, e.y};
  dragged_ = false;
  touchDragCamera_ = true;
  touchBuildDrag_ = false;
  touchBuildDragFrame_ = 0;
  addX_ = addY_ = 0;
  dragSpeed_.Start();

  // The second tap of a double tap whose first closed a window: the press may still pan the view,
  // but it shows, picks and marks nothing.
  picksNothing_ = screen_.pressSettle().Repeats(e.x, e.y);
  if (picksNothing_) return;
  Camera& camera = Camera::GetInstance();
  camera.notDisp_cnt = Camera::NOTDISP_MAX;
  camera.cursor_pos.x_ = screen_.ToDisplayUnits(e.x);
  camera.cursor_pos.y_ = screen_.ToDisplayUnits(e.y);
  screen_.showCursor_ = !TapRoom::IsWaitingForTap();
  screen_.cursorPreview().RestartSaleBlink();

  // A notice lies over the store there: the press may still pan the view, but it picks nothing.
  // Nor does the wheel, which only zooms.
  picksNothing_ = IsOnNotice(e.x, e.y) || e.byWheel;
  if (picksNothing_) return;
  const MainState state = SelectForm::GetState();
  const bool onTick = IsUnderCursor(screen_.build_rect_tmp);
  pressOnGhost_ =
      state == MainState::BUILD && !onTick && IsUnderCursor(screen_.cursorPreview().ShownGhost());
  if (state == MainState::BUILD && onTick) {
    touchConfirm_ = true;
  } else if (state == MainState::MAIN || TapRoom::IsWaitingForTap()) {
    PickAddress(e);
    CheckConfirmation();
  }
}

// Whether the finger has come down on what the previous tap marked.
void StoreTouch::CheckConfirmation() {
  if (!screen_.target_address) return;
  const Address target = *screen_.target_address;
  const bool sameCell = target == Cursor();
  switch (SelectForm::GetState()) {
    case MainState::BUILD_ROUTE:
      touchConfirm_ |= sameCell;
      if (!sameCell && screen_.buildRoadStart_ && IsUnderCursor(screen_.build_rect_tmp)) {
        touchConfirm_ = true;  // the tick over the marked end reaches past its cell
        Cursor() = target;
      }
      if (sameCell && !screen_.buildRoadStart_) {
        Confirm();  // fixes the start; the finger goes on to drag the end
        touchDragCamera_ = false;
        touchBuildDrag_ = true;
      }
      break;
    case MainState::EVENT:
      touchConfirm_ |= sameCell;
      break;
    case MainState::DESTROY:
      touchConfirm_ |=
          IsInStore(target) && IsInStore(Cursor()) && OriginAt(target) == OriginAt(Cursor());
      break;
    case MainState::MOVE:
      if (sameCell && InHand().buildId == SelectForm::kNoModel) {
        touchConfirm_ = true;
      } else if (IsUnderCursor(screen_.build_rect_tmp)) {
        touchConfirm_ = true;
        Cursor() = screen_.moveAddress;
      }
      break;
    default:
      break;
  }
}

// A release marks the cell only where the store saw its press come down: a quick second click on
// a list's row that has just handed a shop to place has its press taken while the list closes,
// and only its release reaches the store, under which lies a cell that the player never chose.
void StoreTouch::OnUp(const TouchEvent& e) {
  const bool sawThePress = pressOnTheStore_ && pressOnTheStore_ == GameView::LatestPress();
  touchNow = false;
  if (TapRoom::IsWaitingForTap()) {
    if (std::exchange(touchConfirm_, false)) {
      Confirm();
    } else if (sawThePress && !picksNothing_) {
      Mark(LiftedOn(e));
      if (pressOnGhost_ && !dragged_) tickPulse_.Start();  // only the tick builds
    }
    touchBuildDrag_ = false;
  }
  touchDragCamera_ = false;
  const Pixel glide = dragSpeed_.AtRelease();
  addX_ = static_cast<float>(glide.x);
  addY_ = static_cast<float>(glide.y);
  resizeNow = dragSlideNow = true;
  screen_.cameraKeys().CentreCursorNext();
}

void StoreTouch::OnClick() {
  if (picksNothing_) return;
  if (!dragged_ && !SelectForm::isCaptureState()) OnTap();
  if (SelectForm::GetState() == MainState::BUILD_ROUTE && screen_.target_address == Cursor()) {
    Confirm();
  }
}

void StoreTouch::OnTap() {
  const auto isTapped = [](const BoxI& arrow) { return IsUnderCursor(arrow); };
  if (std::ranges::any_of(screen_.expand_rect_tmp, isTapped)) {
    App().PlaySe(AppData::RESSOUND_SE_BUTTON);
    screen_.Push(Screens::Contractor(/*shortCut=*/true));
  }
  if (SelectForm::GetState() != MainState::MAIN) return;

  if (Rival::GetInstance().mode_ == Rival::MODE_EXIST && IsUnderCursor(screen_.rival_rect)) {
    screen_.Push(Screens::RivalInfo(/*justAppeared=*/false));
  }
  Camera& camera = Camera::GetInstance();
  camera.scope_obj = nullptr;
  tap_.Give(Tap{.selectsFirst = !std::exchange(camera.pursuitHuman, false)});
}

// A dragged end is marked where it waits, and a shop in hand stays on the cell that it was on
// when the finger lifts off the building.
Address StoreTouch::LiftedOn(const TouchEvent& e) const {
  const Address lifted = AddressUnder(e);
  if (touchBuildDrag_ || (HoldsAShop() && !CanShowAShop(lifted))) return Cursor();
  return lifted;
}

void StoreTouch::Mark(Address cell) {
  screen_.target_address = cell;
  keepInSight_ = true;
  screen_.build_rect_tmp.reset();  // until they are drawn at the chosen spot
  screen_.priceLabel.reset();
  screen_.floorSign.reset();
}

// A confirmation is of the cell under the cursor. The down, the click and the release of one frame
// that each confirm it make one confirmation.
void StoreTouch::Confirm() { confirmation_.Give(Cursor()); }

void StoreTouch::OnDrag(const TouchEvent& e) {
  if (SelectForm::GetState() == MainState::EXPAND) return;
  if (platform::Input::GetInstance().TouchCount() > 1) return;
  dragged_ |= std::abs(e.x - down_.x) > kDeadZone || std::abs(e.y - down_.y) > kDeadZone;
  if (!dragged_) return;

  screen_.PlayerMovesTheView();
  const int dx = screen_.ToDisplayUnits(e.dx);
  const int dy = screen_.ToDisplayUnits(e.dy);
  if (touchDragCamera_) {
    MoveCamera(dx, dy);
    touchConfirm_ = false;
    keepInSight_ = false;
    screen_.showCursor_ = false;
    screen_.target_address.reset();
    Camera::GetInstance().notDisp_cnt = 0;
  }
  if (touchBuildDrag_) DragRouteEnd(e, dx, dy);
  dragSpeed_.Moved({dx, dy});
  screen_.UpdateStaticRender();
}

// The end of a route runs ahead of the finger, the view sliding against it, but only while the
// finger is over the store or the road: past the store's edge the view stops and the end waits on
// the store's last cell, where the route would end anyway.
void StoreTouch::DragRouteEnd(const TouchEvent& e, int dx, int dy) {
  touchConfirm_ = false;
  screen_.showCursor_ = true;
  if (!IsPastTheStore(AddressUnder(e))) MoveCamera(-dx, -dy);
  const Address end = AddressUnder(e);
  if (end != ROAD_ADDRESS) Cursor() = WithinTheStore(end);
}

void StoreTouch::OnPinch(int change) {
  screen_.PlayerMovesTheView();
  touchBuildDrag_ = false;
  pinchScaleFrame_ = 0;
  pinchScaleValue_ =
      std::clamp(pinchScaleValue_ + change, screen_.GetScaleMin() - PINCH_SACLE_PADDING,
                 SelectForm::GetScaleMax() + PINCH_SACLE_PADDING);
  screen_.SetScale(ScaleOfPinch(pinchScaleValue_));
  screen_.showCursor_ = false;
}

// Gliding stops where the player moves the view, and where the view can go no further. The notices
// keep clear of the price by themselves while a mode waits for a tap, so the view stays put for
// them.
void StoreTouch::KeepTheChoiceInSight() {
  constexpr int kGap = 4;        // display units between the tick and the bars
  constexpr int kMostStep = 16;  // display units a step
  const MainState state = SelectForm::GetState();
  const bool placing = state == MainState::BUILD || state == MainState::MOVE;
  const std::optional<BoxI>& tick = screen_.build_rect_tmp;
  if (!placing || touchDragCamera_) keepInSight_ = false;
  if (!keepInSight_ || !tick) return;
  const int clearLine = screen_.ToDisplayUnits(screen_.bottomBars().Top()) - kGap;
  const int roomBelow = clearLine - (tick->y + tick->height);
  const int glide = roomBelow < 0 ? -std::min(-roomBelow, kMostStep) : 0;
  const int across = std::clamp(AcrossIntoSight(), -kMostStep, kMostStep);
  const Pixel before = Camera::getCurrentCameraPosition();
  if (glide != 0 || across != 0) MoveCamera(across, glide);
  keepInSight_ = (glide != 0 || across != 0) && Camera::getCurrentCameraPosition() != before;
  screen_.UpdateStaticRender();
}

int StoreTouch::AcrossIntoSight() const {
  constexpr int kGap = 4;  // display units between the marks and a panel over the store
  if (!screen_.target_address || InHand().buildId == SelectForm::kNoModel) return 0;
  const int cells = Data::chipModelData()[InHand().buildId].size_yoko_;
  const Pixel ghost = Building().At(*screen_.target_address).disp_pos;
  int left = ghost.x;
  int right = ghost.x + cells * CELL_W;
  int top = ghost.y;
  int bottom = ghost.y + CELL_H;
  for (const std::optional<BoxI>& mark :
       {screen_.build_rect_tmp, screen_.priceLabel, screen_.floorSign}) {
    if (!mark) continue;
    left = std::min(left, mark->x);
    right = std::max(right, mark->x + mark->width);
    top = std::min(top, mark->y);
    bottom = std::max(bottom, mark->y + mark->height);
  }
  const int viewRight = screen_.ToDisplayUnits(Painting::ViewWidth());
  if (left < 0) return -left;
  if (right > viewRight) return std::max(viewRight - right, -left);
  // The panels over the store stand at its left edge, so the marks come out to their right.
  for (const BoxI& cover : screen_.CoversOverTheStore()) {
    const bool across = left < cover.x + cover.width && cover.x < right;
    const bool down = top < cover.y + cover.height && cover.y < bottom;
    if (across && down) return cover.x + cover.width + kGap - left;
  }
  return 0;
}

bool StoreTouch::IsGliding() const { return ToInt(addX_) != 0 || ToInt(addY_) != 0; }

void StoreTouch::MoveCursor() {
  if (touchDragCamera_ || touchBuildDrag_) return;
  if (!IsGliding()) return;
  addX_ = Slowed(addX_);
  addY_ = Slowed(addY_);
  MoveCamera(ToInt(addX_), ToInt(addY_));
  screen_.UpdateStaticRender();
}

}  // namespace game
