#include "game/screens/main/drag_speed.h"

#include <algorithm>

namespace game {

void DragSpeed::Moved(Pixel by) {
  thisFrame_.x += by.x;
  thisFrame_.y += by.y;
}

void DragSpeed::EndFrame() {
  std::shift_right(framesBefore_.begin(), framesBefore_.end(), 1);
  framesBefore_.front() = thisFrame_;
  thisFrame_ = {};
}

// The release may come in the frame after the last move, as a hand lifts a moment after it stops.
// The pace is that of the last frame that moved, where the frame before that moved too.
Pixel DragSpeed::AtRelease() const {
  constexpr Pixel kStill{};
  const bool movedAsItLetGo = thisFrame_ != kStill;
  const Pixel last = movedAsItLetGo ? thisFrame_ : framesBefore_[0];
  const Pixel beforeLast = movedAsItLetGo ? framesBefore_[0] : framesBefore_[1];
  if (last == kStill || beforeLast == kStill) return kStill;
  return last;
}

}  // namespace game
