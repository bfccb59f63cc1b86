#pragma once

#include "framework/base/types.h"

namespace fw {

// A value chosen by touch, which may be absent.
struct TouchValue {
  int Value = 0;
  bool Active = false;

  static constexpr TouchValue Empty() { return {}; }

  constexpr TouchValue() = default;
  constexpr TouchValue(int value) : Value(value), Active(true) {}
  constexpr TouchValue(bool active) : Active(active) {}

  explicit operator int() const { return Value; }
  explicit operator bool() const { return Active; }
  String ToString() const { return String("") + Value; }
};

// How a surface reads and writes the values that its touch regions stand for.
class TouchValueAccessor {
 public:
  virtual ~TouchValueAccessor() = default;
  virtual int GetTouchValue(int type, int index) = 0;
  virtual void SetTouchValue(int type, int value) = 0;
};

}  // namespace fw
