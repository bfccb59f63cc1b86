#pragma once

#include <array>

#include "game/building/address.h"

namespace game {

// How fast the pointer sweeps the view, frame by frame, so that the glide after it lets go goes on
// at the pace that the view had. A pointer that rested before it let go, or whose whole sweep came
// within one frame, as the drag of a scripting tool or of a mouse that jumps does, has no pace to
// go on at: the view stays where it let go.
class DragSpeed {
 public:
  void Start() { *this = DragSpeed(); }  // a press comes down
  void Moved(Pixel by);                  // in display units
  void EndFrame();
  // The glide to go on with, in display units a frame.
  Pixel AtRelease() const;

 private:
  static constexpr int kFramesKept = 2;

  Pixel thisFrame_{};
  std::array<Pixel, kFramesKept> framesBefore_{};  // the latest first
};

}  // namespace game
