#pragma once

#include <optional>
#include <utility>

#include "framework/app/application.h"

namespace game {

// What a touch hands over to the update of its own frame. The update takes it once, as it would
// read a key pressed in that frame, and what nobody takes is forgotten in the next frame.
template <typename T>
class FrameHeld {
 public:
  // A second value given in the same frame replaces the first, so that it is taken once.
  void Give(T value) {
    value_ = std::move(value);
    frame_ = fw::IApplication::TotalFrames();
  }

  // Whether a value of this frame is still to be taken.
  bool Waits() const { return value_ && frame_ == fw::IApplication::TotalFrames(); }

  std::optional<T> Take() {
    if (frame_ != fw::IApplication::TotalFrames()) value_.reset();
    return std::exchange(value_, std::nullopt);
  }

 private:
  std::optional<T> value_;
  int frame_ = 0;  // of the application, when it was given
};

}  // namespace game
