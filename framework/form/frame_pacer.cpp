#include "framework/form/frame_pacer.h"

#include <algorithm>

#include "framework/form/form_base.h"
#include "framework/native/pelmo_plugin.h"
#include "platform/clock/clock.h"

namespace fw {
namespace {

constexpr int kSecond = 1000;
constexpr int kFirstEngineThatPaces = 540;

}  // namespace

int FramePacer::UpdatesDue(const FormBase& form, int targetFps, bool continued) {
  if (!continued) frameRateBuf_ = 0;
  const bool hasRate = form.updateFrameRate_ != FormBase::kDefaultRate;
  const int count = hasRate ? UpdatesForRate(form.updateFrameRate_, targetFps) : 1;
  if (!continued || !form.frameSkip_) return count;
  return std::max(count, UpdatesForDelay(hasRate ? form.updateFrameRate_ : targetFps, targetFps));
}

int FramePacer::UpdatesForRate(int rate, int targetFps) {
  const int perUpdate = Div(kSecond, rate);
  const int spare = Div(kSecond, targetFps) - perUpdate + frameRateBuf_;
  frameRateBuf_ = Mod(spare, perUpdate);
  return std::max(rate / targetFps, 1) + spare / perUpdate;
}

// Makes up for two frames at most, and not at all for a long stop.
int FramePacer::UpdatesForDelay(int rate, int targetFps) const {
  const int64_t delay = platform::NowMillis() - endUpdateTime_;
  if (delay >= kSecond) return 0;
  const auto owed = static_cast<float>(std::min<int64_t>(delay, Div(2 * kSecond, targetFps)));
  return ToInt(owed / (static_cast<float>(kSecond) / rate) + 0.1f);
}

void FramePacer::NoteEndOfStep() { endUpdateTime_ = platform::NowMillis(); }

void FramePacer::CountFrame(int targetFps) {
  if (PelmoPlugin::GetZarnuVarsion() < kFirstEngineThatPaces) {
    const int64_t frame = kSecond / targetFps;
    platform::Sleep(std::clamp<int64_t>(oldTime_ + frame - platform::NowMillis(), 0, frame));
  }
  oldTime_ = platform::NowMillis();

  if (oldTime_ - fpsTime_ < kSecond) {
    ++frameCount_;
    return;
  }
  fps_ = std::max(frameCount_, 1);
  frameCount_ = 0;
  fpsTime_ = oldTime_;
}

}  // namespace fw
