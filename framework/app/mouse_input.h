#pragma once

#include <cstdint>
#include <optional>

#include "framework/app/time_skip.h"
#include "framework/surface/motion_event.h"
#include "platform/input/input.h"

namespace fw {

class Canvas;

// Lets the mouse stand in for fingers: the left button is a touch, and the wheel a pinch.
class MouseInput {
 public:
  explicit MouseInput(Canvas& canvas) : canvas_(canvas), timeSkip_(canvas) {}

  void Update();
  const TimeSkip& GetTimeSkip() const { return timeSkip_; }

 private:
  struct Pinch {
    MotionEvent::Pointer anchor;
    MotionEvent::Pointer finger;
    int64_t lastStepTime = 0;
  };

  void UpdateLeftButton(const platform::Input& input);
  void UpdateWheel(const platform::Input& input);
  void SendPointer(int action, platform::Position position);
  void SendPinch(int action);
  // Ends the wheel's gesture, whose two fingers are still down while it lingers.
  void EndPinch();

  Canvas& canvas_;
  std::optional<platform::Position> pressedAt_;        // as last reported, while the button is down
  std::optional<platform::Position> pressAfterPinch_;  // for the frame after the pinch's end
  std::optional<Pinch> pinch_;
  TimeSkip timeSkip_;
};

}  // namespace fw
