/*
 * Counts a blur through its first updates and then freezes it. The counter leaves idle at the
 * first update, rises to kFrozenFrame and stays there until the blur is finished, forced or
 * restarted by a new width. The offscreen is held weakly, so each use locks it first.
 */
#include "game/screens/runtime/blur_control.h"

#include <utility>

#include "framework/graphics/offscreen.h"
#include "game/core/singleton.h"
#include "game/screens/runtime/game_view.h"

namespace game {

void BlurControl::SetOffscreen(const std::shared_ptr<Offscreen>& offscreen) {
  if (!instance_) {
    instance_ = std::make_unique<BlurControl>();
    Singletons::Remember([] { instance_.reset(); });
  }
  instance_->offscreen_ = offscreen;
  instance_->FinishMainBlur();
}

BlurControl* BlurControl::GetInstance() {
  const OffscreenPtr offscreen = instance_ ? instance_->offscreen_.lock() : nullptr;
  return offscreen && !offscreen->IsDisposed() ? instance_.get() : nullptr;
}

void BlurControl::UpdateMainBlur() {
  // The width is compared only while the effect is off, so a change during the blur waits until
  // then. From idle, three updates leave the counter at 1, 2 and 3, and the fourth switches the
  // effect off.
  if (!isEffectEnabled_ && IsChangedScreenSize()) blurFrame_ = kIdle;
  if (blurFrame_ == kIdle) {
    blurFrame_ = 0;
    EnableEffect(true);
  }
  if (blurFrame_ < kFrozenFrame) {
    ++blurFrame_;
  } else {
    EnableEffect(false);
  }
}

void BlurControl::FinishMainBlur() {
  EnableEffect(false);
  blurFrame_ = kIdle;
}

void BlurControl::ForceBlur() {
  if (blurFrame_ == kIdle) return;
  EnableEffect(true);
  // One short of frozen, so CheckMainBlurDraw holds again until the next update.
  blurFrame_ = kFrozenFrame - 1;
}

bool BlurControl::IsChangedScreenSize() {
  const int width = GameView::GetInstance().GetGameWidth();
  return std::exchange(screenWidth_, width) != width;
}

void BlurControl::EnableEffect(bool enabled) {
  isEffectEnabled_ = enabled;
  if (const OffscreenPtr offscreen = offscreen_.lock()) offscreen->SetBlurEffectEnabled(enabled);
}

}  // namespace game
