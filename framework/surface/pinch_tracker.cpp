/*
 * Follows a two-finger pinch from one motion event to the next, keeping both positions and the
 * change in distance that has built up. An event without both fingers down ends the pinch, and the
 * next one with both sets a new baseline.
 */
#include "framework/surface/pinch_tracker.h"

#include <cmath>

#include "framework/surface/motion_event.h"

namespace fw {
namespace {

constexpr int kFingers = 2;

bool StaysDown(int pointerId, int action) {
  if (pointerId >= kFingers) return false;
  const int up =
      pointerId == 0 ? MotionEvent::ACTION_POINTER_1_UP : MotionEvent::ACTION_POINTER_2_UP;
  // A lift counts only when the action holds all the bits of that finger's pointer-up code.
  return (action & up) != up;
}

bool HasBothFingers(const MotionEvent& event) {
  const int action = event.GetAction();
  if (action == MotionEvent::ACTION_CANCEL || action == MotionEvent::ACTION_OUTSIDE) return false;
  return event.GetPointerCount() >= kFingers && StaysDown(event.GetPointerId(0), action) &&
         StaysDown(event.GetPointerId(1), action);
}

}  // namespace

void PinchTracker::Track(const MotionEvent& event, int touchOffset) {
  if (!HasBothFingers(event)) {
    distance.reset();
    change = 0;
    return;
  }

  for (int finger = 0; finger < kFingers; ++finger) {
    points[finger] = {ToInt(event.GetX(finger)), ToInt(event.GetY(finger)) + touchOffset};
  }
  const int now = ToInt(std::hypot(points[1][0] - points[0][0], points[1][1] - points[0][1]));
  // The first distance is just the baseline: 100, 130, 120 leave a change of 0, 30, then 20.
  if (distance) {
    change += now - *distance;
  } else {
    startPoints = points;
    started = true;
    byMouse = event.IsMousePointer();
  }
  distance = now;
}

}  // namespace fw
