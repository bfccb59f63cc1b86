#pragma once

#include <map>
#include <vector>

#include "framework/surface/motion_event.h"
#include "platform/input/input.h"

namespace fw {

class Canvas;

// Turns this frame's fingers into motion events for the canvas.
class TouchInput {
 public:
  explicit TouchInput(Canvas& canvas) : canvas_(canvas) {}

  void Update();
  // Ignores the fingers that are down, and any others, until all have lifted.
  void Invalidate();
  void ResumeWhenReleased();

 private:
  using Pointers = std::vector<MotionEvent::Pointer>;

  MotionEvent::Pointer Track(const platform::Touch& touch);
  void Cancel(const std::vector<platform::Touch>& touches);
  void SendChanges(Pointers down, const Pointers& moved, const Pointers& cancelled, Pointers up);
  void Send(int action, const Pointers& pointers);

  Canvas& canvas_;
  std::map<int, platform::Position> lastPositions_;  // by finger
  bool ignoring_ = false;
};

}  // namespace fw
