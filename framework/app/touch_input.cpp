/*
 * Reads the platform's touches, converts each to a pointer and sends them to the canvas grouped by
 * phase. Update passes each touch through Track, which keeps the last position of a finger from
 * its start to its end, and SendChanges then fixes the order of the events. Cancel sets ignoring_,
 * which silences Update until ResumeWhenReleased finds no touch left, so the owner has to keep
 * calling the latter.
 */
#include "framework/app/touch_input.h"

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/base/config.h"
#include "framework/base/display_metrics.h"
#include "framework/native/pelmo_plugin.h"
#include "platform/window/window.h"

namespace fw {
namespace {

using platform::Touch;
using Pointer = MotionEvent::Pointer;

constexpr int kFirstTouchFrame = 11;
constexpr size_t kDebugCancelFingers = 3;
constexpr int kFirstEngineUnderStatusBar = 540;
constexpr int kStatusBarDips = 25;

// The platform counts y from the bottom edge and the canvas from the top: in a window 720 high, a
// touch at y = 700 becomes 20.
Pointer ToPointer(const Touch& touch) {
  const int y = platform::Window::Current().Height() - ToInt(touch.position.y);
  return {touch.fingerId,        std::trunc(touch.position.x),
          static_cast<float>(y), touch.delta.x,
          touch.delta.y,         touch.deltaTime};
}

// Finger n sets bit 8 + n above the action code: fingers 0 and 2 add 0x100 and 0x400. The mask
// keeps the shift count below 32, as a 32-bit shift requires.
int WithFingerBits(int action, const std::vector<Pointer>& pointers) {
  for (const Pointer& pointer : pointers) action |= static_cast<int>(0x100u << (pointer.id & 31));
  return action;
}

// Removes the pointer from the list it is given, so the caller's list is left with the secondary
// fingers only.
std::vector<Pointer> TakeFirst(std::vector<Pointer>& pointers) {
  if (pointers.empty()) return {};
  const Pointer first = pointers.front();
  pointers.erase(pointers.begin());
  return {first};
}

}  // namespace

void TouchInput::Update() {
  std::vector<Touch> touches = platform::Input::GetInstance().Touches();
  if (ignoring_ || IApplication::TotalFrames() < kFirstTouchFrame) return;

  if (Config::DEBUG && touches.size() >= kDebugCancelFingers) {
    // Fingers that land in this very frame were never announced to the canvas, so they are left
    // out of the cancellation.
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Began; });
    Cancel(touches);
    return;
  }

  std::map<Touch::Phase, Pointers> byPhase;
  for (const Touch& touch : touches) byPhase[touch.phase].push_back(Track(touch));
  // The index operator makes an empty list for a phase without touches. References into a std::map
  // survive later insertions, so the lists bound first stay valid.
  SendChanges(byPhase[Touch::Phase::Began], byPhase[Touch::Phase::Moved],
              byPhase[Touch::Phase::Canceled], byPhase[Touch::Phase::Ended]);
}

Pointer TouchInput::Track(const Touch& raw) {
  Touch touch = raw;
  if (PelmoPlugin::GetZarnuVarsion() >= kFirstEngineUnderStatusBar && canvas_.HasStatusBarAtTop()) {
    // The shift precedes the tracking below, so stored positions and those sent share one origin.
    // At a density of 2 it is 50 pixels.
    touch.position.y -= kStatusBarDips * DisplayMetrics::Density();
  }

  if (touch.phase == Touch::Phase::Began) lastPositions_[touch.fingerId] = {};
  // A finger that went down while Update was still returning early has no entry; it keeps the
  // platform's own delta.
  if (const auto state = lastPositions_.find(touch.fingerId); state != lastPositions_.end()) {
    const platform::Position last = std::exchange(state->second, touch.position);
    // Compares squared lengths: a delta of (0.6, 0.6) gives 0.72 and is replaced, while (1, 0) is
    // kept.
    if (touch.delta.x * touch.delta.x + touch.delta.y * touch.delta.y < 1) {
      touch.delta = {(touch.position.x - last.x) * touch.deltaTime,
                     (touch.position.y - last.y) * touch.deltaTime};
    }
    if (touch.phase == Touch::Phase::Ended || touch.phase == Touch::Phase::Canceled) {
      lastPositions_.erase(state);
    }
  }
  return ToPointer(touch);
}

// In a frame in which no finger moved, the first to go down or up is reported as the primary one.
void TouchInput::SendChanges(Pointers down, const Pointers& moved, const Pointers& cancelled,
                             Pointers up) {
  // If fingers 0 and 1 land together and none moves, 0 goes out as ACTION_DOWN and 1 as
  // ACTION_POINTER_DOWN with bit 0x200. The primary finger is thus the first down and the last up.
  const Pointers primaryDown = moved.empty() ? TakeFirst(down) : Pointers();
  const Pointers primaryUp = moved.empty() ? TakeFirst(up) : Pointers();
  Send(MotionEvent::ACTION_DOWN, primaryDown);
  Send(WithFingerBits(MotionEvent::ACTION_POINTER_DOWN, down), down);
  Send(MotionEvent::ACTION_MOVE, moved);
  Send(MotionEvent::ACTION_CANCEL, cancelled);
  Send(WithFingerBits(MotionEvent::ACTION_POINTER_UP, up), up);
  Send(MotionEvent::ACTION_UP, primaryUp);
}

void TouchInput::Send(int action, const Pointers& pointers) {
  if (!pointers.empty()) canvas_.OnTouchEvent(MotionEvent(action, pointers, false));
}

void TouchInput::Cancel(const std::vector<Touch>& touches) {
  // Set even when the list is empty and Send therefore reports nothing.
  ignoring_ = true;
  Pointers pointers;
  for (const Touch& touch : touches) {
    pointers.push_back(ToPointer(touch));
    lastPositions_.erase(touch.fingerId);
  }
  Send(MotionEvent::ACTION_CANCEL, pointers);
}

void TouchInput::Invalidate() {
  std::vector<Touch> touches = platform::Input::GetInstance().Touches();
  std::erase_if(touches, [](const Touch& touch) { return touch.phase != Touch::Phase::Canceled; });
  Cancel(touches);
}

void TouchInput::ResumeWhenReleased() {
  if (platform::Input::GetInstance().TouchCount() == 0) ignoring_ = false;
}

}  // namespace fw
