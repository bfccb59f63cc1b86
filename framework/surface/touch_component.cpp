/*
 * Copies touch rectangles, ranks them for the hit test and checks points against their bounds.
 */
#include "framework/surface/touch_component.h"

#include "framework/surface/surface_base.h"

namespace fw {
namespace {

enum Priority : int { kHeld = -10, kMin = 0, kNormal, kMax, kTop };

}  // namespace

TouchComponent TouchComponent::Clone() const {
  TouchComponent copy = *this;
  copy.isLock = true;
  copy.hasCount = 0;
  if (option) {
    // The plain copy still points at the original's option, so it gets its own, kept alive by
    // clonedOption_.
    copy.clonedOption_ = std::make_shared<TouchOption>(*option);
    copy.option = copy.clonedOption_.get();
    copy.option->Lock = true;
    copy.option->hasCount = 0;
  }
  return copy;
}

int TouchComponent::GetPriority() const {
  // With several flags set, top beats max and max beats min. A positive hasCount ranks below even
  // min, but counts only when none of these flags is set.
  const int flag = option ? option->flag : 0;  // priorities cannot be denied
  if (flag & TouchOption::FLAG_TOP_PRIORITY) return kTop;
  if (flag & TouchOption::FLAG_MAX_PRIORITY) return kMax;
  if (flag & TouchOption::FLAG_MIN_PRIORITY) return kMin;
  return hasCount > 0 ? kHeld : kNormal;
}

bool TouchComponent::Contains(int pointX, int pointY) const {
  return SurfaceBase::CheckHitPointRect(pointX, pointY, x, y, width, height);
}

void TouchComponent::SetPaint(int atX, int atY) {
  paintX = atX;
  paintY = atY;
}

void TouchComponent::SetPaint(int atX, int atY, int frame) {
  SetPaint(atX, atY);
  paintFrame = frame;
}

}  // namespace fw
