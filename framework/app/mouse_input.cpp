#include "framework/app/mouse_input.h"

#include <algorithm>

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/base/config.h"
#include "platform/clock/clock.h"
#include "platform/window/window.h"

namespace fw {
namespace {

using platform::MouseButton;

constexpr float kPinchSpan = 500;  // pixels between the two fingers at first
constexpr float kPinchPixelsPerAxis = 200;
constexpr int kPinchLingerMillis = 500;

MotionEvent::Pointer ToPointer(platform::Position position) {
  return {.x = position.x, .y = platform::Window::Current().Height() - position.y};
}

bool MovedAPixel(platform::Position from, platform::Position to) {
  return ToInt(to.x - from.x) != 0 || ToInt(to.y - from.y) != 0;
}

}  // namespace

void MouseInput::Update() {
  const platform::Input& input = platform::Input::GetInstance();
  if (IApplication::IsPaintModeEnable() && input.IsShiftDown()) return;  // the paint tool has it

  UpdateLeftButton(input);
  const bool rightHeld = input.IsMouseDown(MouseButton::Right);
  if (Config::ZARNU_EDITOR) timeSkip_.Update(rightHeld);
  if (!rightHeld && !pressedAt_) UpdateWheel(input);
}

// A surface takes one gesture a frame, and counts a touch as part of the gesture that began first.
// So a click soon after the wheel, while its pinch lingers, waits for a frame in which the pinch
// ends; otherwise it would be taken for a third finger of the zoom.
void MouseInput::UpdateLeftButton(const platform::Input& input) {
  if (pressAfterPinch_) {
    pressedAt_ = std::exchange(pressAfterPinch_, std::nullopt);
    SendPointer(MotionEvent::ACTION_DOWN, *pressedAt_);
    return;
  }
  const platform::Position position = input.MousePosition();
  if (!input.IsMouseDown(MouseButton::Left)) {
    if (std::exchange(pressedAt_, std::nullopt)) SendPointer(MotionEvent::ACTION_UP, position);
    return;
  }
  if (pinch_) {
    EndPinch();
    pressAfterPinch_ = position;
    return;
  }
  if (pressedAt_ && !MovedAPixel(*pressedAt_, position)) return;
  SendPointer(pressedAt_ ? MotionEvent::ACTION_MOVE : MotionEvent::ACTION_DOWN, position);
  pressedAt_ = position;
}

void MouseInput::UpdateWheel(const platform::Input& input) {
  const int64_t now = platform::NowMillis();
  if (input.WheelAxis() == 0) {
    if (pinch_ && now - pinch_->lastStepTime >= kPinchLingerMillis) EndPinch();
    return;
  }

  if (!pinch_) {
    const MotionEvent::Pointer anchor = ToPointer(input.MousePosition());
    pinch_ = {anchor, {.id = 1, .x = anchor.x + kPinchSpan, .y = anchor.y}};
    SendPointer(MotionEvent::ACTION_DOWN, input.MousePosition());
    SendPinch(MotionEvent::ACTION_POINTER_2_DOWN);
  }
  const float x = pinch_->finger.x + input.WheelAxis() * kPinchPixelsPerAxis;
  pinch_->finger.x = std::max(x, pinch_->anchor.x);
  pinch_->lastStepTime = now;
  SendPinch(MotionEvent::ACTION_MOVE);
}

// The first finger is taken away rather than lifted, so that the end of a zoom is no tap.
void MouseInput::EndPinch() {
  if (!pinch_) return;
  SendPinch(MotionEvent::ACTION_POINTER_2_UP);
  canvas_.OnTouchEvent(MotionEvent(MotionEvent::ACTION_CANCEL, {pinch_->anchor}, true));
  pinch_.reset();
}

void MouseInput::SendPointer(int action, platform::Position position) {
  canvas_.OnTouchEvent(MotionEvent(action, {ToPointer(position)}, true));
}

void MouseInput::SendPinch(int action) {
  canvas_.OnTouchEvent(MotionEvent(action, {pinch_->anchor, pinch_->finger}, true));
}

}  // namespace fw
