#pragma once

#include <cstdint>

namespace fw {

class FormBase;

// The frame step's arithmetic of time: how many updates a frame owes, and the measured frame rate.
class FramePacer {
 public:
  // `continued`: the same form was updated by the previous frame step.
  int UpdatesDue(const FormBase& form, int targetFps, bool continued);
  void NoteEndOfStep();
  void CountFrame(int targetFps);
  int GetFps() const { return fps_; }

 private:
  int UpdatesForRate(int rate, int targetFps);
  int UpdatesForDelay(int rate, int targetFps) const;

  int frameRateBuf_ = 0;  // milliseconds carried over to the next frame
  int64_t endUpdateTime_ = 0;
  int64_t oldTime_ = 0;
  int64_t fpsTime_ = 0;
  int frameCount_ = 0;
  int fps_ = 0;
};

}  // namespace fw
