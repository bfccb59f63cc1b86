#pragma once

#include <cstdint>
#include <limits>
#include <memory>

#include "framework/surface/touch_option.h"

namespace fw {

class SurfaceBase;
class UIComponent;

// A rectangle that reacts to touch, registered on a surface while painting. It is recognised across
// frames by its key (id and value), never by its address: the surface reuses the objects.
class TouchComponent {
 public:
  static constexpr int kNoId = -1;
  static constexpr int kNotPainted = std::numeric_limits<int>::max();

  static constexpr int64_t GetKey(int id, int value) {
    return static_cast<int64_t>(id) << 32 | static_cast<uint32_t>(value);
  }
  static constexpr int GetId(int64_t key) { return static_cast<int>(key >> 32); }
  static constexpr int GetValue(int64_t key) { return static_cast<int>(key); }

  // A copy with an option of its own, which outlasts the reuse of this one and its option.
  TouchComponent Clone() const;
  void Init() { *this = {}; }

  int64_t GetKey() const { return GetKey(id, value); }
  bool Check(int bits) const { return option && option->Check(bits); }
  // Higher priorities are hit first.
  int GetPriority() const;
  bool Contains(int pointX, int pointY) const;
  void SetPaint(int atX, int atY);
  void SetPaint(int atX, int atY, int frame);

  SurfaceBase* surface_ = nullptr;
  int id = kNoId;  // the kind of element
  int x = 0;       // surface units
  int y = 0;
  int width = 0;
  int height = 0;
  int value = 0;  // which element of that kind
  TouchOption* option = nullptr;
  int paintX = kNotPainted;  // where the element was drawn
  int paintY = kNotPainted;
  int paintFrame = 0;
  bool isLock = false;                   // in use
  int hasCount = 0;                      // above 0, it stays in use across paints
  std::weak_ptr<UIComponent> component;  // the one being drawn at registration

 private:
  std::shared_ptr<TouchOption> clonedOption_;
};

}  // namespace fw
