#include "framework/app/controller_mode.h"

#include <algorithm>

#include "platform/input/event.h"

namespace fw {
namespace {

constexpr int kCursorAnimationFrames = 192;

float KeepInside(float position, int screenSide) {
  constexpr float kLimit = ControllerMode::SIDE_LIMIT;
  return std::min(std::max(position, kLimit), screenSide - kLimit);
}

}  // namespace

void ControllerMode::ChangeControllerType() {
  controllerIndex_ = (controllerIndex_ + 1) % CONTROLLER_TABLE.size();
  joystickPointer_ = {};
}

void ControllerMode::InitScreenCursor() {
  screenPointer_ = {};
  screenCursor_ = {};
  screenCursorResumptionFrame_ = 0;
  screenCursorDrawFrame_ = 0;
}

void ControllerMode::SetScreenPointer(float x, float y) {
  screenPointer_ = {x, y};
  SetScreenCursor(x, y);
}

void ControllerMode::SetScreenCursor(float x, float y) {
  screenCursor_ = {KeepInside(x, GetWidth()), KeepInside(y, GetHeight())};
}

void ControllerMode::JumpScreenCursor(float x, float y) {
  SetScreenCursor(x, y);
  screenCursorResumptionFrame_ = SCREENCURSOR_RESUME_MAX;
}

std::optional<ControllerMode::Cursor> ControllerMode::GetScreenCursor() const {
  if (IsJoystick()) return std::nullopt;
  return screenCursor_;
}

void ControllerMode::DrawScreenCursor(Graphics& /*g*/) {
  screenCursorDrawFrame_ = (screenCursorDrawFrame_ + 1) % kCursorAnimationFrames;
}

void ControllerMode::InitJoystick() {
  joystickPointerAsobi_ = kDefaultDeadZone;
  joystickPointer_ = {};
  joystickButtonDraw_.reset();
}

std::optional<ControllerMode::JoystickPointer> ControllerMode::GetJoystickPointer() const {
  if (joystickPointer_.magnitude < joystickPointerAsobi_) return std::nullopt;
  return joystickPointer_;
}

int ControllerMode::GetJoystick2Keycode(int index) {
  constexpr int kKeypad0 = static_cast<int>(platform::Key::Keypad0);
  if (index == JOYSTICK_INDEX_ZL) return kKeypad0;
  if (index == JOYSTICK_INDEX_ZR) return kKeypad0 + 4;
  return static_cast<int>(platform::Key::None);
}

void ControllerMode::SetJoystickButtonDraw(int button, int x, int y, int registerId) {
  if (!joystickButtonDraw_) return;
  for (ButtonMark& mark : *joystickButtonDraw_) {
    if (mark.button != button || mark.registerId != registerId) continue;
    mark = {button, registerId, true, x, y, mark.life};
    return;
  }
  joystickButtonDraw_->push_back({button, registerId, true, x, y});
}

void ControllerMode::ResetJoystickButtonDraw() {
  if (!joystickButtonDraw_) return;
  for (ButtonMark& mark : *joystickButtonDraw_) mark.displayed = false;
}

void ControllerMode::RaiseJoystickButtonDraw() {
  if (!joystickButtonDraw_) return;
  for (ButtonMark& mark : *joystickButtonDraw_) mark.life = JOYSTICK_BUTTON_DRAWLIFE_MAX;
}

}  // namespace fw
