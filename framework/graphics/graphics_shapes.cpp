// The outlines of the untextured shapes.

#include <algorithm>
#include <cmath>

#include "framework/base/fast_math.h"
#include "framework/graphics/graphics_hooks.h"
#include "framework/graphics/mesh_builder.h"
#include "framework/graphics/painters.h"

namespace fw {
namespace {

// Builds the points and triangles of rectangles, lines, arcs and triangles for the polygon
// painter. Most shapes hand DrawShape a callback, which receives the position to draw at and adds
// points first or in step with the indices that refer to them. Curves take their points from
// ForEachAngle, and compound shapes such as the rounded rectangle are put together from simpler
// calls. Angles are in degrees, with 0 to the right and 90 at the top.
constexpr float kFullTurn = 360;
constexpr float kQuarterTurn = 90;
// A fixed step for filled arcs, whatever their size; drawn outlines take theirs from OutlineStep.
constexpr float kSectorStep = 8;
constexpr int kMostSegmentsPerTurn = 36'000;

// The four sides between an outer rectangle (0 to 3) and an inner one (4 to 7).
constexpr uint32_t kFrameIndices[] = {0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5,
                                      2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7};
// One segment of a band whose points alternate between its inner and its outer edge.
constexpr uint32_t kBandSegment[] = {0, 1, 3, 0, 3, 2};
constexpr uint32_t kHairlineSegment[] = {0, 2};

struct Ellipse {
  Vec2 centre;
  Vec2 radius;

  static Ellipse InBox(const Vec2& corner, float width, float height) {
    return {{corner.x + width / 2, corner.y + height / 2}, {width / 2, height / 2}};
  }
  Ellipse Inset(float by) const { return {centre, {radius.x - by, radius.y - by}}; }
  Vec2 PointAt(float angle) const {
    // The sine is subtracted because y grows downwards, which makes growing angles run
    // counter-clockwise on the screen.
    return {centre.x + radius.x * FastMath::Cos(angle), centre.y - radius.y * FastMath::Sin(angle)};
  }
};

// Visits the start of an arc, the multiples of `step` that lie more than a step beyond it, and its
// end, always counter-clockwise. `visit` also gets the number of points before this one.
template <typename Visit>
void ForEachAngle(float startAngle, float arcAngle, float step, Visit visit) {
  const float sweep = std::clamp(arcAngle, -kFullTurn, kFullTurn);
  // fmod keeps the sign, so -90 stays negative and is lifted to 270 below.
  float start = std::fmod(startAngle, kFullTurn);
  if (start < 0) start += kFullTurn;
  // A backward arc is walked forwards from its other end: start 90 with arc -60 becomes 30 to 90.
  if (sweep < 0) start += sweep;
  const float end = start + std::abs(sweep);

  uint32_t visited = 0;
  visit(start, visited++);
  // With start 10 and step 8 this is 8 + 8 * 2 = 24, so the points are 10, 24, 32 and so on. The
  // multiple 16 is left out, being less than a step from the start.
  float next = step + step * std::trunc((start + step) / step);
  if (next < start) next += step;
  // An arc of zero visits its start alone and so yields no segment. The last angle is cut to end,
  // which closes the arc exactly and stops the loop.
  for (float angle = start; angle < end; next += step) {
    angle = std::min(next, end);
    visit(angle, visited++);
  }
}

// Larger arcs get more segments: 16, and 8 more for every 50 units around their box.
float OutlineStep(float width, float height) {
  // A box of 50 by 50 measures 200 around: (200 / 50 + 1) * 8 + 8 = 48 segments, or 7.5 degrees
  // each. The clamp below keeps a negative size from giving a zero or negative divisor.
  const int segments = ToInt(((width + height) * 2 / 50 + 1) * 8 + 8);
  return kFullTurn / std::clamp(segments, 1, kMostSegmentsPerTurn);
}

}  // namespace

void Graphics::FillRect(float x, float y, float width, float height, CallColor color) {
  PolygonPainter& shape = painters_->polygons;
  shape.DrawShape("* FillRect", {x, y}, color, [&](const Vec2& at) {
    // The callback uses the position it is given, not x and y, since DrawShape decides where the
    // shape is placed.
    shape.AddCorners(GetTransRectGL(at.x, at.y, width, height));
    shape.AddIndices(kQuadIndices);
  });
}

void Graphics::FillRectPoint(float left, float top, float right, float bottom, CallColor color) {
  FillRect(left, top, right - left, bottom - top, color);
}

void Graphics::DrawRect(float x, float y, float width, float height, CallColor color) {
  PolygonPainter& shape = painters_->polygons;
  shape.DrawShape("* DrawRect", {x, y}, color, [&](const Vec2& at) {
    // The border is one unit thick and lies on the far edges as well. At x 0 with width 10 the
    // outer edge runs from 0 to 11 and the inner one from 1 to 10, so 11 units are covered.
    shape.AddCorners(GetTransRectGL(at.x, at.y, width + 1, height + 1));
    shape.AddCorners(GetTransRectGL(at.x + 1, at.y + 1, width - 1, height - 1));
    shape.AddIndices(kFrameIndices);
  });
}

// Takes one off each size, so that the frame covers exactly width by height.
void Graphics::DrawRect2(float x, float y, float width, float height, CallColor color) {
  DrawRect(x, y, width - 1, height - 1, color);
}

void Graphics::DrawRectPoint(float left, float top, float right, float bottom, CallColor color) {
  DrawRect2(left, top, right - left, bottom - top, color);
}

void Graphics::DrawLine(float x1, float y1, float x2, float y2, float lineWidth, CallColor color) {
  const float dx = x2 - x1;
  const float dy = y2 - y1;
  // A straight line one unit wide is filled as a rectangle that includes its end point: from 3 to
  // 7 it is 5 long. With both points equal it is a single unit square.
  if (lineWidth == 1 && (dx == 0 || dy == 0)) {
    FillRect(x1, y1, dx + 1, dy + 1, color);
    return;
  }
  const float length = std::hypot(dx, dy);
  // A line without length has no direction; the zero normal avoids a division by zero and lets the
  // four corners fall together.
  const Vec2 normal = length > 0 ? Vec2{dy / length, -dx / length} : Vec2{};
  // An odd width puts its extra unit on the normal's side.
  const float behind = -std::trunc(lineWidth / 2);
  // Width 3 reaches from -1 to 2 along the normal, width 2 from -1 to 1.
  const float ahead = lineWidth + behind;

  PolygonPainter& shape = painters_->polygons;
  shape.DrawShape("* DrawLine", {x1, y1}, color, [&](const Vec2& start) {
    const Vec2 end = {start.x + dx, start.y + dy};
    const auto addBeside = [&](const Vec2& point, float distance) {
      shape.AddPoint({point.x + normal.x * distance, point.y + normal.y * distance});
    };
    // The corners are added in turn around the outline, as the quad indices expect, and not as two
    // crossing pairs.
    addBeside(start, behind);
    addBeside(end, behind);
    addBeside(end, ahead);
    addBeside(start, ahead);
    shape.AddIndices(kQuadIndices);
  });
}

void Graphics::DrawArc(float x, float y, float width, float height, float startAngle,
                       float arcAngle, float lineWidth) {
  // Width 0 would leave a band without area. In GUI mode it is drawn with lines instead, which
  // join the inner points of neighbouring angles.
  const bool hairline = lineWidth == 0 && IsRenderGUIMode();
  const auto segment = hairline ? std::span<const uint32_t>(kHairlineSegment) : kBandSegment;
  PolygonPainter& shape = painters_->polygons;
  shape.DrawShape("* DrawArc", {x, y}, {}, [&](const Vec2& at) {
    const Ellipse outer = Ellipse::InBox(at, width, height);
    const Ellipse inner = outer.Inset(lineWidth);
    if (hairline) shape.UseLines();
    ForEachAngle(startAngle, arcAngle, OutlineStep(width, height), [&](float angle, uint32_t i) {
      shape.AddPoint(inner.PointAt(angle));
      shape.AddPoint(outer.PointAt(angle));
      // Each angle adds two points, so segment i begins at point 2 * (i - 1). For i = 3 that is 4,
      // and the band uses points 4 to 7. The first angle has no neighbour to join yet.
      if (i > 0) shape.AddIndices(segment, 2 * (i - 1));
    });
  });
}

void Graphics::DrawArc2(float x, float y, float width, float height, float startAngle,
                        float arcAngle) {
  // The sizes are one less, as in DrawRect2.
  DrawArc(x, y, width - 1, height - 1, startAngle, arcAngle, 1);
}

void Graphics::FillArc(float x, float y, float width, float height, float startAngle,
                       float arcAngle, CallColor color) {
  PolygonPainter& shape = painters_->polygons;
  shape.DrawShape("* FillArc", {x, y}, color, [&](const Vec2& at) {
    const Ellipse edge = Ellipse::InBox(at, width, height);
    shape.AddPoint(edge.centre);
    ForEachAngle(startAngle, arcAngle, kSectorStep, [&](float angle, uint32_t i) {
      shape.AddPoint(edge.PointAt(angle));
      // Point 0 is the centre, so the angle visited as i is point i + 1, and the triangle joins
      // the centre to the previous and the current point.
      if (i > 0) shape.AddIndices(std::array{0u, i, i + 1});
    });
  });
}

// Four quarter circles fill the corners and three rectangles the rest. The pieces meet but do not
// overlap, so a translucent colour is not laid on twice. With width 100 and r 10 the rectangles
// span 0 to 10, 10 to 90 and 90 to 100. This needs 2 * r to be no more than width or height.
void Graphics::FillRoundRect(float x, float y, float width, float height, float r,
                             CallColor color) {
  const float d = 2 * r;
  FillArc(x, y, d, d, kQuarterTurn, kQuarterTurn, color);
  FillArc(x + width - d, y, d, d, 0, kQuarterTurn, color);
  FillArc(x + width - d, y + height - d, d, d, 3 * kQuarterTurn, kQuarterTurn, color);
  FillArc(x, y + height - d, d, d, 2 * kQuarterTurn, kQuarterTurn, color);
  FillRect(x, y + r, r, height - d, color);
  FillRect(x + r, y, width - d, height, color);
  FillRect(x + width - r, y + r, r, height - d, color);
}

void Graphics::FillTriangle(float x1, float y1, float x2, float y2, float x3, float y3,
                            CallColor color) {
  PolygonPainter& shape = painters_->polygons;
  shape.DrawShape("* FillTriangle", {x1, y1}, color, [&](const Vec2& at) {
    // The first point is placed by DrawShape; the other two move by the same amount, which keeps
    // the triangle's form.
    const Vec2 shift = {at.x - x1, at.y - y1};
    shape.AddPoint(at);
    shape.AddPoint({x2 + shift.x, y2 + shift.y});
    shape.AddPoint({x3 + shift.x, y3 + shift.y});
    shape.AddIndices(kTriangleIndices);
  });
}

// Takes target pixels: the corners skip the screen matrix, and the shape is begun and emitted
// directly, without the placing done by DrawShape. The current colour is used.
void Graphics::FillClipRect(float x, float y, float width, float height) {
  PolygonPainter& shape = painters_->polygons;
  shape.Begin();
  shape.AddCorners(GetTransRectGL(x, y, width, height, false));
  shape.AddIndices(kQuadIndices);
  shape.EmitShape("* FillClipRect", color_);
}

void Graphics::ClearRect(float x, float y, float width, float height) {
  // The hook is asked on each call, so a changed background colour shows at the next clear.
  FillRect(x, y, width, height, GraphicsHooks::GetInstance().backgroundColor());
}

}  // namespace fw
