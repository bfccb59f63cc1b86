/*
 * Cuts a slice out of a textured rectangle as a triangle fan, pairing each position with a texel.
 * The sweep is first brought to a start within one turn and a width that is not negative. Centre,
 * first ray, corners passed and last ray are then added in that order, which keeps the outline
 * counter-clockwise.
 */
#include "framework/graphics/image_sector.h"

#include <algorithm>
#include <cmath>

#include "framework/base/fast_math.h"

namespace fw {
namespace {

constexpr float kFullTurn = 360;
constexpr float kThinnestSweep = 0.1f;
constexpr float kDegreesPerRadian = 57.29578f;

Vec2 CentreOf(const RectangleF& rect) {
  return {rect.left + rect.Width() / 2, rect.top + rect.Height() / 2};
}

// Where the ray from the centre at this angle leaves the rectangle.
Vec2 ExitPoint(const RectangleF& rect, float angle) {
  const Vec2 direction = {FastMath::Cos(angle), -FastMath::Sin(angle)};
  // The nearer pair of sides stops the ray; a zero component gives an infinite distance, so the
  // other pair decides.
  const float distance =
      std::min(rect.Width() / 2 / std::abs(direction.x), rect.Height() / 2 / std::abs(direction.y));
  const Vec2 centre = CentreOf(rect);
  return {centre.x + direction.x * distance, centre.y + direction.y * distance};
}

struct Corner {
  float angle = 0;
  ImageSector::Point point;
};

// Counter-clockwise from the right.
std::array<Corner, 4> CornersOf(const RectangleF& quad, const RectangleF& texels) {
  const float first = std::atan2(quad.Height(), quad.Width()) * kDegreesPerRadian;
  const float halfTurn = kFullTurn / 2;
  return {{{first, {{quad.right, quad.top}, {texels.right, texels.top}}},
           {halfTurn - first, {{quad.left, quad.top}, {texels.left, texels.top}}},
           {halfTurn + first, {{quad.left, quad.bottom}, {texels.left, texels.bottom}}},
           {kFullTurn - first, {{quad.right, quad.bottom}, {texels.right, texels.bottom}}}}};
}

}  // namespace

std::optional<ImageSector> ImageSector::Cut(const RectangleF& quad, const RectangleF& texels,
                                            float startAngle, float arcAngle) {
  const float sweep = std::min(std::abs(arcAngle), kFullTurn);
  // Written as a negation so that a NaN sweep is turned away too.
  if (!(sweep >= kThinnestSweep) || texels.Width() <= 0 || texels.Height() <= 0) return {};
  // A negative arc is swept from its far end: start 30 with arc -90 becomes start 300 with sweep
  // 90.
  float start = std::fmod(startAngle + std::min(arcAngle, 0.0f), kFullTurn);
  if (start < 0) start += kFullTurn;

  ImageSector sector;
  const auto add = [&](const Point& point) { sector.points.at(sector.count++) = point; };
  const auto addRay = [&](float angle) { add({ExitPoint(quad, angle), ExitPoint(texels, angle)}); };
  add({CentreOf(quad), CentreOf(texels)});
  addRay(start);
  // The sweep may pass 0 degrees, and so meet the corners on their second turn.
  for (const bool secondTurn : {false, true}) {
    for (const Corner& corner : CornersOf(quad, texels)) {
      // Each corner belongs to one turn only, so none is added twice. For a square with start 350
      // and sweep 60, the corner at 45 waits for the second turn, where 45 - 350 + 360 = 55 is
      // within the sweep.
      if (secondTurn != (corner.angle < start)) continue;
      if (corner.angle - start + (secondTurn ? kFullTurn : 0) <= sweep) add(corner.point);
    }
  }
  addRay(start + sweep);
  return sector;
}

}  // namespace fw
