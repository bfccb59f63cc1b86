/*
 * Holds one rectangle inside another, draws random coordinates within a rectangle and builds the
 * area around a footprint.
 */
#include "framework/entities/math/rect_util.h"

#include <algorithm>

#include "framework/entities/math/random.h"

namespace ecs::math {

fw::Rect RectUtil::ClampMax(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2) {
  const int right = x2 + w2 - 1;
  const int bottom = y2 + h2 - 1;
  // The lower bound is applied last, so a second rectangle of width 0, whose right edge is x2 - 1,
  // still gives x2.
  const int x = std::max(x2, std::min(x1, right));
  const int y = std::max(y2, std::min(y1, bottom));
  // A first rectangle that starts beyond the right edge gets width 0, not a negative one.
  const int width = std::max(0, std::min(w1, right - x1));
  const int height = std::max(0, std::min(h1, bottom - y1));
  return fw::Rect(x, y, width, height);
}

fw::Rect RectUtil::ClampMax(const fw::Rect& r1, const fw::Rect& r2) {
  return ClampMax(r1.X, r1.Y, r1.Width, r1.Height, r2.X, r2.Y, r2.Width, r2.Height);
}

int RectUtil::RandomX(const fw::Rect& r) { return math::Random::Rand(r.X, r.X + r.Width); }

int RectUtil::RandomY(const fw::Rect& r) { return math::Random::Rand(r.Y, r.Y + r.Height); }

fw::Rect RectUtil::GetRangeRect(int xi, int yi, int width, int height, int radius) {
  // A 1 by 1 footprint with radius 1 gives a reach of 3 and a 3 by 3 area starting at (xi - 1, yi
  // - 1).
  const int reach = 2 * radius + radius % 2;
  const int w = reach + width % 2 - 1;
  const int h = reach + height % 2 - 1;
  return fw::Rect(xi + 1 - width % 2 - w / 2, yi + 1 - height % 2 - h / 2, w, h);
}

}  // namespace ecs::math
