#include "game/screens/main/frame_skip.h"

#include <algorithm>

#include "framework/base/jsystem.h"
#include "game/core/util.h"
#include "game/screens/runtime/random.h"

namespace game {
namespace {

// Drawn from the screens' own chance, so that the store plays the same however often they move.
namespace ScreenChance = MyFormEditor::Random;

constexpr int kSecond = 1000;
constexpr int kAlwaysDoubleUpTo = 12;
constexpr int kNeverDoubleFrom = 18;
constexpr int kWantedSteps = 20;

}  // namespace

int FrameSkip::NextFactor() {
  CheckFpsBoost();
  return GetFpsSkipNum();
}

void FrameSkip::InitFpsBoost() {
  nextTime_ = 0;
  fpsCount_ = fpsAveFocus_ = 0;
  fpsAve_ = {};
}

int FrameSkip::GetFpsSkipNum() {
  frameSkipCount_ = (frameSkipCount_ + 1) % frameSkipList_.Length();
  return frameSkipList_[frameSkipCount_];
}

void FrameSkip::CheckFpsBoost() {
  const int64_t now = JSystem::CurrentTimeMillis();
  if (now <= nextTime_) {
    ++fpsCount_;
    return;
  }
  nextTime_ = now + kSecond;
  fpsAve_[fpsAveFocus_] = std::exchange(fpsCount_, 1);
  fpsAveFocus_ = (fpsAveFocus_ + 1) % fpsAve_.Length();

  const int samples = std::ranges::count_if(fpsAve_, [](int fps) { return fps > 0; });
  if (samples > 0) MakeList((1 + Util::Sum(fpsAve_)) / samples);
}

// In between the two limits, half of the missing steps are made up at random places.
void FrameSkip::MakeList(int averageFps) {
  frameSkipCount_ = 0;
  if (averageFps <= kAlwaysDoubleUpTo) {
    frameSkipList_ = {2};
  } else if (averageFps >= kNeverDoubleFrom) {
    frameSkipList_ = {1};
  } else {
    frameSkipList_ = Array<int>(averageFps, 1);
    std::fill_n(frameSkipList_.begin(), (kWantedSteps - averageFps) / 2, 2);
    for (int& factor : frameSkipList_)
      std::swap(factor, frameSkipList_[ScreenChance::Get(averageFps)]);
  }
}

}  // namespace game
