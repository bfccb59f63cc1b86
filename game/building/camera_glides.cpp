// Following a person, the older gliding focus and the return of a view dragged too far. The main
// screen calls none of these; they serve a keypad.

#include "game/building/camera.h"
#include "game/core/app_utilities.h"
#include "game/core/util.h"
#include "game/customers/character_manager.h"
#include "game/store/store_viewer.h"

namespace game {
namespace {

// How far a cursor coordinate lies inside the pad: negative at the low edge, positive at the high.
float PastPad(float cursor, int visible) {
  if (cursor < Camera::CURSOR_PAD) return cursor - Camera::CURSOR_PAD;
  if (cursor > visible - Camera::CURSOR_PAD) return cursor - (visible - Camera::CURSOR_PAD);
  return 0;
}

}  // namespace

// The view moves by what the cursor overshoots, so the cursor stays on the same place of the map;
// where the view can go no further, the cursor moves on to the edge of the view.
void Camera::AdjustCameraPad() {
  const StoreViewer& view = StoreViewer::Current();
  const int width = view.VisibleWidth();
  const int height = view.VisibleHeight();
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
