#pragma once

#include "game/core/prelude.h"

namespace game {

// Keeps the game's pace on a slow device: it counts the updates of each second and, when there are
// too few, has some or all of them run their steps twice.
class FrameSkip {
 public:
  // Counts an update, and gives 1 or 2.
  int NextFactor();
  // The same without counting.
  int GetFpsSkipNum();
  // Forgets the measurements. The pace stays until there are new ones.
  void InitFpsBoost();

 private:
  void CheckFpsBoost();
  void MakeList(int averageFps);

  int64_t nextTime_ = 0;  // when the running second ends, in milliseconds
  int fpsCount_ = 0;
  FixedArray<int, 5> fpsAve_;  // the last seconds; 0 is no sample
  int fpsAveFocus_ = 0;
  Array<int> frameSkipList_{1};
  int frameSkipCount_ = 0;
};

}  // namespace game
