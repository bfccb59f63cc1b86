// The cursor moved with the direction keys, following a person, the older gliding focus and the
// return of a view dragged too far. The main screen works by touch and calls none of these; they
// serve a keypad.

#include "framework/app/canvas.h"
#include "game/building/camera.h"
#include "game/building/tenant_map.h"
#include "game/core/app_utilities.h"
#include "game/core/screen_bridge.h"
#include "game/core/util.h"
#include "game/customers/character_manager.h"

namespace game {
namespace {

// How far the cursor stays from the edges of the view before the view scrolls instead.
constexpr int kCursorPad = 30;

// The longer a key is held, the faster the cursor, and faster still the view.
struct Pace {
  int fromFrame;
  int cursor;
  int scroll;
};
constexpr Pace kPaces[] = {{0, 3, 3}, {10, 5, 6}, {30, 9, 12}};

const Pace& PaceAfter(int heldFrames) {
  const Pace* pace = &kPaces[0];
  for (const Pace& faster : kPaces) {
    if (heldFrames >= faster.fromFrame) pace = &faster;
  }
  return *pace;
}

// -1, 0 or 1 on each axis, in display directions (y downwards).
Pixel HeldDirection() {
  Canvas& canvas = Canvas::GetInstance();
  const auto axis = [&](int lowerKey, int higherKey) {
    return (canvas.CheckKeyState(higherKey) ? 1 : 0) - (canvas.CheckKeyState(lowerKey) ? 1 : 0);
  };
  return {axis(Canvas::KEY_LEFT, Canvas::KEY_RIGHT), axis(Canvas::KEY_UP, Canvas::KEY_DOWN)};
}

bool AtEdge(float cursor, int direction, int visible) {
  return (direction < 0 && cursor <= kCursorPad) ||
         (direction > 0 && cursor >= visible - kCursorPad);
}

// How far a cursor coordinate lies inside the pad: negative at the low edge, positive at the high.
float PastPad(float cursor, int visible) {
  if (cursor < kCursorPad) return cursor - kCursorPad;
  if (cursor > visible - kCursorPad) return cursor - (visible - kCursorPad);
  return 0;
}

}  // namespace

void Camera::Update_normal() {
  const int scale = MainScreen::Fields().scale_;
  if (centerMoveCursorFlag_ || oldScale_ != scale) {
    CentreCursor();
    centerMoveCursorFlag_ = false;
    oldScale_ = scale;
  }
  const Pixel direction = HeldDirection();
  if (direction == Pixel{}) {
    keyHoldFrames_ = 0;
  } else {
    const Pace& pace = PaceAfter(keyHoldFrames_++);
    const bool edgeX = AtEdge(cursor_pos.x_, direction.x, MainScreen::GetGameWidth());
    const bool edgeY = AtEdge(cursor_pos.y_, direction.y, MainScreen::GetGameHeight());
    cursor_pos.x_ += direction.x * (edgeX ? pace.scroll : pace.cursor);
    cursor_pos.y_ += direction.y * (edgeY ? pace.scroll : pace.cursor);
    AdjustCameraPad();
    notDisp_cnt = NOTDISP_MAX;
  }
  cursor_address =
      TenantMap::GetInstance().GetAddressFromScreen(ToInt(cursor_pos.x_), ToInt(cursor_pos.y_));
}

// The view moves by what the cursor overshoots, so the cursor stays on the same place of the map;
// where the view can go no further, the cursor moves on to the edge of the view.
void Camera::AdjustCameraPad() {
  const int width = MainScreen::GetGameWidth();
  const int height = MainScreen::GetGameHeight();
  const Pixel before = getCurrentCameraPosition();
  SetCameraPosition(before.x - ToInt(PastPad(cursor_pos.x_, width)),
                    before.y - ToInt(PastPad(cursor_pos.y_, height)));
  cursor_pos.x_ = AppUtilities::Clamp(cursor_pos.x_ + (pos.x_ - before.x), 0, width);
  cursor_pos.y_ = AppUtilities::Clamp(cursor_pos.y_ + (pos.y_ - before.y), 0, height);
}

void Camera::SetScopeMode(int characterId) {
  camera_mode = CAMERA_MODE_SCOPE_FOLLOW;
  scope_obj = &CharacterManager::GetInstance().chara_[characterId];
  pursuitHuman = true;
}

// The cursor starts fast and slows to land on the goal after `TIME_AUTOFOCUS` frames.
void Camera::SetAutoFocusMode(const Vector3D& goal) {
  camera_mode = CAMERA_MODE_AUTO_FOCUS;
  cnt_autoFocus = 0;
  focus_goal_pos = goal;
  const Vector3D distance = goal - cursor_pos;
  focusSpeed_ = {Util::SetVStop(distance.x_, TIME_AUTOFOCUS),
                 Util::SetVStop(distance.y_, TIME_AUTOFOCUS), 0};
  focusAcceleration_ = {Util::SetAStop(distance.x_, TIME_AUTOFOCUS),
                        Util::SetAStop(distance.y_, TIME_AUTOFOCUS), 0};
}

void Camera::Update_autoFocusOld() {
  if (camera_mode != CAMERA_MODE_AUTO_FOCUS) return;
  ++cnt_autoFocus;
  focusSpeed_ = focusSpeed_ + focusAcceleration_;
  cursor_pos = cursor_pos + focusSpeed_;
  if (cnt_autoFocus >= TIME_AUTOFOCUS) {
    cursor_pos = focus_goal_pos;  // without the rounding of the steps
    camera_mode = CAMERA_MODE_TENANTCUSTOMER;
  }
  AdjustCameraPad();
}

void Camera::ResetOffscreen() { old_pos = {OFFSCREEN, OFFSCREEN, 0}; }

float Camera::SetModosuSpeed(float position, float lowest, float highest) {
  if (position < lowest) return (lowest - position) / RETURN_FRAMES;
  if (position > highest) return (highest - position) / RETURN_FRAMES;
  return 0;
}

void Camera::SetModosuSpeed(int x, int y) {
  const Bounds bounds = GetPositionBounds();
  modosuSpeed_ = {SetModosuSpeed(x, bounds.lowestX, bounds.highestX),
                  SetModosuSpeed(y, bounds.lowestY, bounds.highestY), 0};
  modosuDeceleration_ = {};
}

void Camera::SetModosuSpeed2() {
  SetModosuSpeed();
  const Vector3D distance = modosuSpeed_ * static_cast<float>(RETURN_FRAMES);
  modosuSpeed_ = {Util::SetVStop(distance.x_, RETURN_FRAMES),
                  Util::SetVStop(distance.y_, RETURN_FRAMES), 0};
  modosuDeceleration_ = {Util::SetAStop(distance.x_, RETURN_FRAMES),
                         Util::SetAStop(distance.y_, RETURN_FRAMES), 0};
}

}  // namespace game
