#pragma once

#include <array>
#include <optional>

#include "framework/graphics/matrix.h"
#include "framework/graphics/rectangle.h"

namespace fw {

// The part of a textured rectangle that lies within a sector about its centre, as a triangle fan.
struct ImageSector {
  struct Point {
    Vec2 position;
    Vec2 texel;
  };
  static constexpr int MAX_POINTS = 7;  // the centre, the ends of two rays and four corners

  // Nothing for a sweep too thin to see.
  static std::optional<ImageSector> Cut(const RectangleF& quad, const RectangleF& texels,
                                        float startAngle, float arcAngle);

  std::array<Point, MAX_POINTS> points;  // the centre, then the outline counter-clockwise
  int count = 0;
};

}  // namespace fw
