#pragma once

#include <array>

#include "framework/base/types.h"
#include "framework/surface/touch_component.h"

namespace fw {

// One thing that a touch did to one registered rectangle. Valid only in the frame of its delivery.
struct TouchEvent {
  enum Type : int {
    TYPE_ANY = -1,  // for queries
    TYPE_DOWN,
    TYPE_UP,
    TYPE_ENTER,
    TYPE_LEAVE,
    TYPE_MOVE,       // moved on a rectangle where it did not start
    TYPE_CLICK,      // released close to where it went down
    TYPE_LOST,       // left the rectangle where it started
    TYPE_DRAG,       // dx, dy: from where it started
    TYPE_GRID_DRAG,  // dx, dy: grid steps crossed
    TYPE_CELL_DRAG,  // dx, dy: the cell under the finger
    TYPE_CANCEL,     // the rectangle disappeared; has no position
    TYPE_PINCH_START,
    TYPE_PINCH,
    TYPE_ON,  // every frame while touched
  };

  // [finger][0] is x and [finger][1] is y, in screen pixels.
  using PinchPoints = std::array<std::array<int, 2>, 2>;

  int type = TYPE_DOWN;
  TouchComponent* component = nullptr;
  int x = 0;  // surface units
  int y = 0;
  int dx = 0;
  int dy = 0;
  float speedX = 0;
  float speedY = 0;
  int pinch = 0;  // change of the fingers' distance since the last pinch event, in surface units
  PinchPoints pinchPointBegin_{};
  PinchPoints pinchPointNow_{};
  // Made by the wheel's make-believe pinch. Its down presses nothing, as no button went down, and
  // its pinch is a turn of the wheel, which a list takes as a scroll.
  bool byWheel = false;

  // Whether the kind means that the finger is on the rectangle now.
  static bool IsPositive(int type);
  bool IsPositive() const { return IsPositive(type); }
  void Init() { *this = {}; }
  String ToString() const;
};

}  // namespace fw
