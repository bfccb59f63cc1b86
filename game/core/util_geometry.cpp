/*
 * Tests whether segments, arcs, circles and convex polygons touch, and does small vector and angle
 * sums. The segment, arc and polygon tests read the sign of Cross, which tells on which side of
 * one vector another lies. SegmentsMeet is the base of the segment and polygon tests, and
 * IsContainPoint adds the case of one polygon inside another. No function keeps state; a point of
 * contact leaves through the optional cross pointer.
 */
#include "game/core/util_geometry.h"

#include <cmath>
#include <numbers>

#include "framework/base/pelmo_math.h"

namespace game::Util {
namespace {

constexpr int kFullTurn = 360;
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

Vec2 Between(Vec2 from, Vec2 to) { return {to.x - from.x, to.y - from.y}; }

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Gives 1, 0 or -1, and 0 for NaN.
int Sign(float value) { return (value > 0) - (value < 0); }

// All three are measured from the circle's centre.
bool IsOnArc(Vec2 point, Vec2 start, Vec2 end) {
  // With y growing downwards, Cross(a, b) is positive when b lies less than half a turn clockwise
  // from a.
  const bool afterStart = Cross(start, point) >= 0;
  const bool beforeEnd = Cross(end, point) <= 0;
  const bool isShortArc = Cross(start, end) >= 0;
  // An arc of up to half a turn needs both conditions. On a longer one a point can be past the
  // start by more than half a turn, so either is enough: on the arc from up clockwise to left, the
  // point straight below passes through afterStart.
  return isShortArc ? afterStart && beforeEnd : afterStart || beforeEnd;
}

bool RangesOverlap(float a1, float a2, float b1, float b2) {
  // Each pair may come in either order, and ranges that share just an end overlap.
  return std::max(a1, a2) >= std::min(b1, b2) && std::max(b1, b2) >= std::min(a1, a2);
}

bool AreOnOneSide(Vec2 lineStart, Vec2 lineEnd, Vec2 p, Vec2 q) {
  const Vec2 line = Between(lineStart, lineEnd);
  // The product is positive only when both points are strictly on the same side. A point on the
  // line makes it 0, which is how touching comes to count as meeting.
  return Sign(Cross(line, Between(lineStart, p))) * Sign(Cross(line, Between(lineStart, q))) > 0;
}

bool SegmentsMeet(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
  // Needed for segments on one line, where every cross product is 0 and the side test parts
  // nothing: (0,0)-(1,0) and (2,0)-(3,0) are told apart by their x ranges alone.
  if (!RangesOverlap(a1.x, a2.x, b1.x, b2.x) || !RangesOverlap(a1.y, a2.y, b1.y, b2.y))
    return false;
  return !AreOnOneSide(a1, a2, b1, b2) && !AreOnOneSide(b1, b2, a1, a2);
}

// A segment starts at every `step`-th point and ends at the next one.
bool AnySegmentsMeet(std::span<const Vec2> a, std::span<const Vec2> b, size_t step) {
  // Step 1 walks a chain of joined edges, and step 2 takes separate pairs, leaving out an odd last
  // point. Writing i + 1 < size, not i < size - 1, keeps the unsigned size from wrapping on an
  // empty list.
  for (size_t i = 0; i + 1 < a.size(); i += step) {
    for (size_t j = 0; j + 1 < b.size(); j += step) {
      if (SegmentsMeet(a[i], a[i + 1], b[j], b[j + 1])) return true;
    }
  }
  return false;
}

bool HoldsAnyOf(std::span<const Vec2> polygon, std::span<const Vec2> points) {
  // IsContainPoint is true for a polygon of no points or one, so shapes without an area are ruled
  // out first.
  return polygon.size() > 2 &&
         std::ranges::any_of(points, [&](Vec2 p) { return IsContainPoint(polygon, p.x, p.y); });
}

}  // namespace

bool CheckHitLineArc(float x1, float y1, float x2, float y2, float cx, float cy, float cr,
                     float arc1x, float arc1y, float arc2x, float arc2y, Vector3D* cross) {
  const Vec2 centre{cx, cy};
  const Vec2 direction = Between({x1, y1}, {x2, y2});
  const Vec2 start = Between(centre, {x1, y1});
  // Solves a * t * t + b * t + c = 0 for the places where the segment is cr away from the centre;
  // t runs from 0 to 1 along it. For (-2,0)-(2,0) and a unit circle at the origin, a is 16, b is
  // -16 and c is 3, so t is 0.25 and 0.75.
  const float a = Dot(direction, direction);
  const float b = 2 * Dot(direction, start);
  const float discriminant = b * b - 4 * a * (Dot(start, start) - cr * cr);
  if (discriminant < 0) return false;

  const float root = std::sqrt(discriminant);
  // The smaller t comes first, so cross receives the contact nearest to the segment's start that
  // also lies on the arc.
  for (const float t : {(-b - root) / (2 * a), (root - b) / (2 * a)}) {
    // A segment of no length makes a 0 and can make t NaN. This negated form skips NaN, which t <
    // 0 || t > 1 would let through.
    if (!(t >= 0 && t <= 1)) continue;
    const Vec2 point{x1 + t * direction.x, y1 + t * direction.y};
    if (!IsOnArc(Between(centre, point), Between(centre, {arc1x, arc1y}),
                 Between(centre, {arc2x, arc2y})))
      continue;
    if (cross) *cross = Vector3D(point.x, 0, point.y);
    return true;
  }
  return false;
}

bool CheckHitLineArc(float x1, float y1, float x2, float y2, float cx, float cy, float cr,
                     float startAngle, float arcAngle, Vector3D* cross) {
  // A negative arcAngle moves the start back so that the arc still runs clockwise: 90 with -30
  // becomes 60 to 90.
  const float from = startAngle + std::min(arcAngle, 0.0f);
  const Vec2 start = RotatePoint(0, -cr, from);
  const Vec2 end = RotatePoint(0, -cr, from + std::min<float>(std::abs(arcAngle), kFullTurn));
  return CheckHitLineArc(x1, y1, x2, y2, cx, cy, cr, cx + start.x, cy + start.y, cx + end.x,
                         cy + end.y, cross);
}

bool CheckHitCircle(float x1, float y1, float vx1, float vy1, float radius1, float x2, float y2,
                    float vx2, float vy2, float radius2, Vector3D* cross) {
  // Taking the second velocity from the first lets circle 2 stand still, and adding the radii
  // shrinks circle 1 to a point, which leaves a line against one circle.
  return PelmoMath::CheckHitLineCircle(Vector3D(x1, 0, y1), Vector3D(vx1 - vx2, 0, vy1 - vy2),
                                       Vector3D(x2, 0, y2), radius1 + radius2, cross);
}

bool IsContainPoint(std::span<const Vec2> polygon, float x, float z) {
  const auto sideOfEdge = [&](size_t i) {
    const Vec2 next = polygon[(i + 1) % polygon.size()];
    return Sign(Cross(Between(polygon[i], {x, z}), Between(next, polygon[i])));
  };
  for (size_t i = 1; i < polygon.size(); ++i) {
    const int side = sideOfEdge(i);
    // Comparing with the side of edge 0, not with a fixed sign, lets the corners run either way
    // round.
    if (side != 0 && side != sideOfEdge(0)) return false;
  }
  return true;
}

bool CheckContainPolygons(std::span<const Vec2> polygon1, std::span<const Vec2> polygon2) {
  // Without crossing edges one polygon may still lie wholly inside the other, and either may be
  // the larger, so both ways are tried.
  return AnySegmentsMeet(polygon1, polygon2, 1) || HoldsAnyOf(polygon2, polygon1) ||
         HoldsAnyOf(polygon1, polygon2);
}

bool CheckHitLines(std::span<const Vec2> points1, std::span<const Vec2> points2) {
  return AnySegmentsMeet(points1, points2, 2);
}

bool CheckHitLinePlane(float a1x, float a1y, float a2x, float a2y, float b1x, float b1y, float b2x,
                       float b2y) {
  return SegmentsMeet({a1x, a1y}, {a2x, a2y}, {b1x, b1y}, {b2x, b2y});
}

bool CheckHitLinePoint(int x, int y, int x1, int y1, int x2, int y2) {
  // The ranges keep the point between the ends. The slopes are compared by cross products, which
  // stays exact in ints and works for upright lines: (2,1) is on (0,0)-(4,2) because 1 * 4 == 2 *
  // 2.
  return RangesOverlap(x, x, x1, x2) && RangesOverlap(y, y, y1, y2) &&
         (y - y1) * (x2 - x1) == (y2 - y1) * (x - x1);
}

bool CheckHitCylinder(float x, float y, float vx, float vy, float r, float px, float py) {
  const Vec2 axis{vx, vy};
  if (Dot(axis, axis) == 0) return false;
  // t is not held to 0..1, which makes the line endless. For v (2,0) from the origin and p (6,1),
  // t is 12 / 4 = 3, the foot is (6,0) and the squared distance is 1.
  const float t = Dot(Between({x, y}, {px, py}), axis) / Dot(axis, axis);
  return GetDistanceSq(x + t * vx, y + t * vy, px, py) <= r * r;
}

float GetDistanceSq(float x1, float y1, float x2, float y2) {
  const Vec2 way = Between({x1, y1}, {x2, y2});
  return Dot(way, way);
}

Vec2 GetTriangleCenter(float x1, float y1, float x2, float y2, float x3, float y3) {
  return {(x2 - x1 + x3 - x1) / 3 + x1, (y2 - y1 + y3 - y1) / 3 + y1};
}

// Not scaled to length 1: it is as long as the segment, so (0,0)-(3,0) gives (0,-3).
Vec2 GetNormalVector(float x1, float y1, float x2, float y2) { return {y2 - y1, x1 - x2}; }

float GetVectorScaleSq(const Array<float>& vec) {
  float sum = 0;
  for (const float part : vec) sum += part * part;
  return sum;
}

float GetVectorScale(const Array<float>& vec) { return std::sqrt(GetVectorScaleSq(vec)); }

float VecToAngle(float x1, float y1, float z1, float x2, float y2, float z2) {
  constexpr float kNearlyNothing = 0.001f;
  const float square1 = GetVectorScaleSq({x1, y1, z1});
  const float square2 = GetVectorScaleSq({x2, y2, z2});
  // The limit applies to squared lengths, so a vector shorter than about 0.032 counts as nothing.
  if (square1 < kNearlyNothing || square2 < kNearlyNothing) return 0;
  const float cosine = (x1 * x2 + y1 * y2 + z1 * z2) / (std::sqrt(square1) * std::sqrt(square2));
  if (std::isnan(cosine)) return 0;
  // Rounding can carry the cosine of parallel vectors just past 1, where acos would give NaN.
  return std::acos(std::clamp(cosine, -1.0f, 1.0f)) / kRadiansPerDegree;
}

float AdjustAngle(float angle) {
  // fmod keeps the sign of angle, so -30 stays -30 and needs the full turn added to become 330.
  const float rest = std::fmod(angle, kFullTurn);
  return rest < 0 ? rest + kFullTurn : rest;
}

// The added turn makes a negative remainder positive, and the second % brings the others back: 390
// gives 30, then 390, then 30.
int AdjustAngle(int angle) { return (angle % kFullTurn + kFullTurn) % kFullTurn; }

// Turns about the origin: (0,-1), straight up, becomes (1,0) for 90 degrees.
Vec2 RotatePoint(float x, float y, float angle) {
  const float sine = std::sin(angle * kRadiansPerDegree);
  const float cosine = std::cos(angle * kRadiansPerDegree);
  return {cosine * x - sine * y, cosine * y + sine * x};
}

std::optional<Vec2i> GetCrossIsometriPlane(int a1x, int a1y, int a2x, int a2y, int px, int py) {
  const int startX = a1x / 2;
  const int dx = a2x / 2 - startX;
  const int dy = a2y - a1y;
  const int lengthSquared = dx * dx + dy * dy;
  // Halving drops the odd unit, so ends such as x 2 and 3 at the same y also fall together here.
  if (lengthSquared == 0) return std::nullopt;
  const float t = static_cast<float>((py - a1y) * dy + (px / 2 - startX) * dx) / lengthSquared;
  // Doubling x undoes the halving, so the result's x is always even. For (0,0)-(8,4) and p (8,0),
  // t is 16 / 32 = 0.5 and the foot is (4,2). t is not clamped, so the foot may lie beyond either
  // end.
  return Vec2i{(startX + ToInt(dx * t)) * 2, a1y + ToInt(dy * t)};
}

}  // namespace game::Util
