#pragma once

#include <memory>

#include "game/core/prelude.h"

namespace fw {
class Offscreen;
}  // namespace fw

namespace game {

// Blurs the store view during the first updates of a screen above it. After that the view is no
// longer redrawn, so the blurred picture stays at no cost.
class BlurControl {
 public:
  static void SetOffscreen(const std::shared_ptr<Offscreen>& offscreen);
  // Null while there is no offscreen.
  static BlurControl* GetInstance();

  // -1 while idle.
  int BlurFrame() const { return blurFrame_; }
  // Whether the store view is still to be redrawn with the blur.
  bool CheckMainBlurDraw() const { return blurFrame_ >= 0 && blurFrame_ < kFrozenFrame; }
  void UpdateMainBlur();
  void FinishMainBlur();
  // Has a blurred view redrawn once more.
  void ForceBlur();
  // True once after each change of the view's width.
  bool IsChangedScreenSize();

 private:
  static constexpr int kIdle = -1;
  static constexpr int kFrozenFrame = 3;

  void EnableEffect(bool enabled);

  static inline std::unique_ptr<BlurControl> instance_;

  std::weak_ptr<Offscreen> offscreen_;
  int screenWidth_ = 0;
  int blurFrame_ = kIdle;
  bool isEffectEnabled_ = false;
};

}  // namespace game
