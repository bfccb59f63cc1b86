#pragma once

#include <optional>

#include "framework/surface/touch_event.h"

namespace fw {

class MotionEvent;

// Follows the first two fingers and the distance between them, in screen pixels.
struct PinchTracker {
  void Track(const MotionEvent& event, int touchOffset);

  TouchEvent::PinchPoints startPoints{};
  TouchEvent::PinchPoints points{};
  std::optional<int> distance;  // while both fingers are down
  int change = 0;               // of the distance, since the last pinch event
  bool started = false;         // since the last dispatch
  bool byMouse = false;         // the second finger is the wheel's make-believe one
};

}  // namespace fw
