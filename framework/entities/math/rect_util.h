// Rectangle helpers of the entity framework's grid; rectangles are {x, y, width, height}.
#pragma once

#include "framework/base/geometry.h"

namespace ecs::math {

struct RectUtil {
  // The first rectangle held inside the second; its size is measured from its unheld corner.
  static fw::Rect ClampMax(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2);
  static fw::Rect ClampMax(const fw::Rect& r1, const fw::Rect& r2);
  // Both ends included.
  static int RandomX(const fw::Rect& r);
  static int RandomY(const fw::Rect& r);
  // The cells within `radius` of a footprint of width by height at (xi, yi).
  static fw::Rect GetRangeRect(int xi, int yi, int width, int height, int radius);
};

}  // namespace ecs::math
