#include "game/screens/main/press_settle.h"

#include "platform/clock/clock.h"

namespace game {

void PressSettle::Restart() {
  resting_ = true;
  restStartNanos_ = platform::MonotonicNanos();
  updatesLeft_ = kLeastRestUpdates;
}

void PressSettle::CountFrame() {
  if (updatesLeft_ > 0) --updatesLeft_;
}

bool PressSettle::Drops() {
  resting_ = resting_ && IsResting();
  if (resting_) Restart();
  return resting_;
}

bool PressSettle::IsResting() const {
  const bool restedLongEnough = platform::MonotonicNanos() - restStartNanos_ >= kRestNanos;
  return updatesLeft_ > 0 || !restedLongEnough;
}

}  // namespace game
