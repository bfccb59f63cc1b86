#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace fw {

class Canvas;
class FormBase;

// A developer's aid on the right mouse button: holding it holds the fast-forward key, and a double
// click that is held winds the game clock on, faster and faster.
class TimeSkip {
 public:
  explicit TimeSkip(Canvas& canvas) : canvas_(canvas) {}

  void Update(bool held);
  bool IsHeld() const { return held_; }
  bool IsSkipping() const { return skipping_; }
  int64_t BeginTime() const { return beginTime_; }

 private:
  void WindClock();
  void Press();
  void Release();
  void Stop();

  Canvas& canvas_;
  bool held_ = false;
  bool skipping_ = false;
  std::optional<int64_t> firstPressTime_;
  std::optional<int64_t> firstReleaseTime_;
  int frames_ = 0;
  std::weak_ptr<FormBase> form_;  // on top when the skip began
  int64_t beginTime_ = 0;         // by the game clock
};

}  // namespace fw
