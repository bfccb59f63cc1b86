/*
 * Samples one button's state and turns its changes into either a held fast-forward key or a
 * running clock skip. Update winds the clock first, then hands a change to Press or Release, which
 * recognise a double click by two stored times; Stop clears these and ends the skip.
 */
#include "framework/app/time_skip.h"

#include "framework/app/canvas.h"
#include "framework/base/time_util.h"
#include "framework/form/form_manager_base.h"
#include "platform/clock/clock.h"
#include "platform/input/event.h"

namespace fw {
namespace {

constexpr int kDoubleClickMillis = 150;
constexpr int kFastForwardKey = static_cast<int>(platform::Key::Keypad0) + Canvas::KEYID_4;
constexpr int64_t kMillisPerMinute = 60'000;

// WindClock counts the frame before asking, so the first value here is 1. Frames 1 to 19 add a
// minute each, frame 20 adds 5, and from frame 160 on each adds 180.
int MinutesPerFrame(int frames) {
  constexpr struct {
    int untilFrame;
    int minutes;
  } kSpeeds[] = {{20, 1}, {40, 5}, {60, 10}, {80, 30}, {160, 60}};
  constexpr int kTopSpeed = 180;
  for (const auto& speed : kSpeeds) {
    if (frames < speed.untilFrame) return speed.minutes;
  }
  return kTopSpeed;
}

}  // namespace

void TimeSkip::Update(bool held) {
  if (skipping_) WindClock();
  if (std::exchange(held_, held) == held) return;
  if (held) {
    Press();
  } else {
    Release();
  }
}

void TimeSkip::WindClock() {
  if (FormManagerBase::GetInstance().GetTopForm() != form_.lock()) {
    Stop();
    return;
  }
  TimeUtil::SetTimeOffset(TimeUtil::TimeOffset() + MinutesPerFrame(++frames_) * kMillisPerMinute);
}

void TimeSkip::Press() {
  const int64_t now = platform::NowMillis();
  if (!firstPressTime_) {
    firstPressTime_ = now;
  } else if (firstReleaseTime_ && now - *firstReleaseTime_ <= kDoubleClickMillis) {
    skipping_ = true;
    frames_ = 0;
    form_ = FormManagerBase::GetInstance().GetTopForm();
    beginTime_ = TimeUtil::GetTimeMillis();
  } else {
    // A second press that comes too late clears both times and does not itself count as a first
    // click.
    Stop();
  }
  if (!skipping_) canvas_.OnKeyDown(kFastForwardKey, {KeyEvent::ACTION_DOWN, kFastForwardKey});
}

void TimeSkip::Release() {
  // This comes before Stop, which clears skipping_: otherwise the end of a skip would send a
  // key-up too.
  if (!skipping_) canvas_.OnKeyUp(kFastForwardKey, {KeyEvent::ACTION_UP, kFastForwardKey});
  const int64_t now = platform::NowMillis();
  if (firstPressTime_ && !firstReleaseTime_ && now - *firstPressTime_ <= kDoubleClickMillis) {
    firstReleaseTime_ = now;
  } else {
    Stop();
  }
}

void TimeSkip::Stop() {
  skipping_ = false;
  firstPressTime_.reset();
  firstReleaseTime_.reset();
}

}  // namespace fw
