#pragma once

#include <functional>

#include "framework/base/types.h"

namespace fw {

struct TouchEvent;

// Flags, drag settings and extra data of a touch rectangle. Options come from a pool, while
// painting, and last until the next paint begins. The setters chain. An empty array means "none".
class TouchOption {
 public:
  static constexpr int FLAG_THROUGH = 1;  // rectangles below get the touch too
  static constexpr int FLAG_MIN_PRIORITY = 2;
  static constexpr int FLAG_MAX_PRIORITY = 4;
  static constexpr int FLAG_TOP_PRIORITY = 8;
  static constexpr int FLAG_MARKER = 16;
  static constexpr int FLAG_CANCEL_SCREEN_LIMIT = 32;
  static constexpr int FLAG_CANCEL_COMPONENT = 64;
  static constexpr int FLAG_TOUCH_RECT = 128;
  static constexpr int FLAG_TOUCH_F_RECT = 256;
  static constexpr int FLAG_SCROLL_BAR_ADD_MARGIN = 512;
  static constexpr int FLAG_SAME_ID = 1024;  // only for a touch that went down on the same id
  static constexpr int FLAG_TOUCH_LIGHT = 2048;

  enum : int { MARGIN_LEFT, MARGIN_RIGHT, MARGIN_TOP, MARGIN_BOTTOM };
  // Entries of dragCell. The last two are optional: a run of cells that counts as one.
  enum : int {
    CELL_X,
    CELL_Y,
    CELL_WIDTH,
    CELL_HEIGHT,
    CELL_COLUMNS,
    CELL_ROWS,
    CELL_MERGED_FIRST,
    CELL_MERGED_COUNT,
  };

  using Callback = std::function<void(TouchEvent&)>;

  static TouchOption* Create(int flag = 0);
  static TouchOption* Create(Array<int> args, int flag = 0);
  static TouchOption* Drag(float gridX, float gridY, int flag = 0);
  static TouchOption* Drag(int x, int y, int w, int h, int xcells, int ycells, int flag = 0);
  // Frees every pooled option that nobody holds.
  static void UnlockPool();

  void Init() { *this = {}; }
  void Dispose();
  // Whether one of the bits is in `flag` and not in `denyFlag`.
  bool Check(int bits) const { return (flag & ~denyFlag & bits) != 0; }

  TouchOption* Arg(Array<int> values);
  TouchOption* Flag(int bits);
  TouchOption* DenyFlag(int bits);
  TouchOption* Margin(int left, int right, int top, int bottom);
  TouchOption* Collision(int bits);  // adds to those set before
  TouchOption* ExtendValues(Array<int> values);
  TouchOption* ExtendValues(int value);
  TouchOption* Keys(Array<int> values);
  TouchOption* Keys(int key);
  TouchOption* OnTouchEvent(Callback callback);

  int flag = 0;
  int denyFlag = 0;
  float dragGridW = 0;
  float dragGridH = 0;
  Array<int> dragCell;
  Array<int> args;
  Array<int> margin;
  int collisionBits = 0;
  Array<int> extendValues;
  Array<int> keys;
  Callback onTouchEvent;  // gets the rectangle's events in place of the form and the surface
  bool Lock = false;      // in use
  int hasCount = 0;       // above 0, it stays in use across paints
};

}  // namespace fw
