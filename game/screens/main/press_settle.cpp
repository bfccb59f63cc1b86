#include "game/screens/main/press_settle.h"

namespace game {

void PressSettle::CountFrame() {
  if (framesLeft_ > 0) --framesLeft_;
}

bool PressSettle::Drops() {
  if (framesLeft_ == 0) return false;
  framesLeft_ = kRestFrames;
  return true;
}

}  // namespace game
