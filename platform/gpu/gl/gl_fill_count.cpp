#include "platform/gpu/gl/gl_fill_count.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/gpu/gl_written_area.h"

namespace platform {
namespace {

constexpr int kTriangleCorners = 3;
constexpr int kLineEnds = 2;
constexpr int kRectangleSides = 4;
// A triangle cut by the four sides of a rectangle keeps at most this many corners.
constexpr int kMostClippedCorners = kTriangleCorners + kRectangleSides;

struct Point {
  float x = 0;
  float y = 0;
};

struct Polygon {
  std::array<Point, kMostClippedCorners> corners;
  int count = 0;

  void Add(Point point) { corners[count++] = point; }
};

// Which side of an upright or level edge a point lies on, and where a segment crosses it.
struct Edge {
  bool vertical = true;
  float at = 0;
  bool keepsAbove = true;  // keeps the points whose x (or y) is at least `at`

  bool Keeps(Point p) const {
    const float value = vertical ? p.x : p.y;
    return keepsAbove ? value >= at : value <= at;
  }
  Point Crossing(Point a, Point b) const {
    const float from = vertical ? a.x : a.y;
    const float to = vertical ? b.x : b.y;
    const float share = (at - from) / (to - from);
    return {a.x + (b.x - a.x) * share, a.y + (b.y - a.y) * share};
  }
};

Polygon CutBy(const Polygon& polygon, const Edge& edge) {
  Polygon kept;
  for (int i = 0; i < polygon.count; ++i) {
    const Point current = polygon.corners[i];
    const Point next = polygon.corners[(i + 1) % polygon.count];
    const bool keepsCurrent = edge.Keeps(current);
    if (keepsCurrent) kept.Add(current);
    if (keepsCurrent != edge.Keeps(next)) kept.Add(edge.Crossing(current, next));
  }
  return kept;
}

double AreaOf(const Polygon& polygon) {
  double twice = 0;
  for (int i = 0; i < polygon.count; ++i) {
    const Point a = polygon.corners[i];
    const Point b = polygon.corners[(i + 1) % polygon.count];
    twice += double(a.x) * b.y - double(b.x) * a.y;
  }
  return std::abs(twice) / 2;
}

double CoveredArea(const Polygon& triangle, const PixelRect& bounds) {
  const float right = float(bounds.x + bounds.width);
  const float top = float(bounds.y + bounds.height);
  const std::array<Edge, kRectangleSides> sides = {{{true, float(bounds.x), true},
                                                    {true, right, false},
                                                    {false, float(bounds.y), true},
                                                    {false, top, false}}};
  Polygon cut = triangle;
  for (const Edge& side : sides) cut = CutBy(cut, side);
  return AreaOf(cut);
}

Point Placed(const Vertex& vertex, const Transform& transform) {
  return {PlacedX(vertex, transform), PlacedY(vertex, transform)};
}

// The vertex of the nth index, or of the nth vertex where there are no indices.
const Vertex* Corner(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                     size_t nth) {
  const size_t index = indices.empty() ? nth : indices[nth];
  return index < vertices.size() ? &vertices[index] : nullptr;
}

bool IsFinite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

void GlFillCount::AddTriangles(const Texture* target, int width, int height,
                               std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                               const Transform& transform, const std::optional<PixelRect>& scissor,
                               FillLabel label) {
  if (!counting_) return;
  PixelRect bounds = {0, 0, width, height};
  if (scissor) bounds = Intersection(bounds, *scissor);
  if (IsEmpty(bounds)) return;
  const size_t corners = indices.empty() ? vertices.size() : indices.size();
  double area = 0;
  for (size_t first = 0; first + kTriangleCorners <= corners; first += kTriangleCorners) {
    Polygon triangle;
    for (size_t corner = first; corner < first + kTriangleCorners; ++corner) {
      const Vertex* vertex = Corner(vertices, indices, corner);
      if (!vertex) return;
      triangle.Add(Placed(*vertex, transform));
    }
    const bool placed =
        std::all_of(triangle.corners.begin(), triangle.corners.begin() + triangle.count, IsFinite);
    if (placed) area += CoveredArea(triangle, bounds);
  }
  AddDrawn(target, width, height, area, label);
}

void GlFillCount::AddLines(const Texture* target, int width, int height,
                           std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                           const Transform& transform, FillLabel label) {
  if (!counting_) return;
  const size_t ends = indices.empty() ? vertices.size() : indices.size();
  double length = 0;
  for (size_t first = 0; first + kLineEnds <= ends; first += kLineEnds) {
    const Vertex* from = Corner(vertices, indices, first);
    const Vertex* to = Corner(vertices, indices, first + 1);
    if (!from || !to) return;
    const Point a = Placed(*from, transform);
    const Point b = Placed(*to, transform);
    if (!IsFinite(a) || !IsFinite(b)) continue;
    // A line lights one pixel for each step along its longer axis.
    length += std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
  }
  AddDrawn(target, width, height, length, label);
}

void GlFillCount::AddDrawn(const Texture* target, int width, int height, double pixels,
                           FillLabel label) {
  Tally& tally = TallyOf(target, width, height);
  tally.pixels += pixels;
  if (label != kNoFillLabel) tally.labelled[label] += pixels;
}

void GlFillCount::AddArea(const Texture* target, int width, int height, const PixelRect& area,
                          AreaKind kind) {
  if (!counting_) return;
  const PixelRect inside = Intersection(area, {0, 0, width, height});
  const double pixels = double(inside.width) * inside.height;
  Tally& tally = TallyOf(target, width, height);
  tally.pixels += pixels;
  (kind == AreaKind::Clear ? tally.cleared : tally.copied) += pixels;
}

GlFillCount::Tally& GlFillCount::TallyOf(const Texture* target, int width, int height) {
  const auto found = std::ranges::find(tallies_, target, &Tally::target);
  if (found != tallies_.end()) return *found;
  const TargetFill fill = {.isScreen = !target, .width = width, .height = height};
  return tallies_.emplace_back(Tally{.target = target, .fill = fill});
}

void GlFillCount::AddDraws(const Texture* target, int width, int height, int64_t draws,
                           int64_t afterATextureAlone) {
  if (!counting_ || draws == 0) return;
  TargetFill& fill = TallyOf(target, width, height).fill;
  fill.draws += draws;
  fill.drawsAfterATextureAlone += afterATextureAlone;
}

void GlFillCount::AddUpload(const Texture* target, int width, int height, const PixelRect& area) {
  if (!counting_) return;
  const PixelRect inside = Intersection(area, {0, 0, width, height});
  TargetFill& fill = TallyOf(target, width, height).fill;
  ++fill.uploads;
  fill.uploaded += int64_t{inside.width} * inside.height;
}

std::vector<TargetFill> GlFillCount::Take() {
  counting_ = true;
  std::vector<TargetFill> taken;
  for (Tally& tally : tallies_) {
    tally.fill.pixels = std::llround(tally.pixels);
    tally.fill.cleared = std::llround(tally.cleared);
    tally.fill.copied = std::llround(tally.copied);
    for (const auto& [label, pixels] : tally.labelled) {
      tally.fill.labelled.push_back({label, std::llround(pixels)});
    }
    taken.push_back(tally.fill);
  }
  tallies_.clear();
  return taken;
}

}  // namespace platform
