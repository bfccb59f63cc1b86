/*
 * Places vertices by a transform on the CPU, to tell what a draw can touch, fill or cover before
 * it is made. The quad questions compare placed corners exactly, so a slightly turned quad gets no
 * answer. The area question cuts each triangle to a rectangle and adds up what is left. Where an
 * answer cannot be exact, the reach and the depth bounds err towards too much, and the inner
 * pixels towards too little, so the two kinds must not be swapped for each other.
 */
#include "platform/gpu/placed_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

constexpr int kRoundingMargin = 1;
constexpr std::array<uint32_t, 6> kQuadIndices = {0, 1, 2, 0, 2, 3};
constexpr int kQuadCorners = 4;

// Infinity equals its own floor, so it has to be ruled out separately.
bool IsWhole(float value) { return std::isfinite(value) && value == std::floor(value); }

}  // namespace

// The transform holds its columns one after another, so the factors of a row stand four apart. The
// point counts as having a w of 1, and nothing is divided by a resulting w.
float PlacedX(const Vertex& vertex, const Transform& m) {
  return m[0] * vertex.x + m[4] * vertex.y + m[8] * vertex.z + m[12];
}

float PlacedY(const Vertex& vertex, const Transform& m) {
  return m[1] * vertex.x + m[5] * vertex.y + m[9] * vertex.z + m[13];
}

float PlacedZ(const Vertex& vertex, const Transform& m) {
  return m[2] * vertex.x + m[6] * vertex.y + m[10] * vertex.z + m[14];
}

namespace {

// Takes the first value for a side, and tells whether each later one is the same.
bool Agrees(std::optional<float>& side, float value) {
  if (!side) side = value;
  // A value that is not a number differs even from itself, so it fails here on its first use too.
  return *side == value;
}

}  // namespace

// The corners may come in any order, since each is matched to the sides of the box and not to its
// place in the list.
std::optional<PlacedQuad> PlaceQuad(std::span<const Vertex> corners, const Transform& transform) {
  if (corners.size() != kQuadCorners) return std::nullopt;
  std::array<float, kQuadCorners> xs;
  std::array<float, kQuadCorners> ys;
  for (size_t nth = 0; nth < kQuadCorners; ++nth) {
    xs[nth] = PlacedX(corners[nth], transform);
    ys[nth] = PlacedY(corners[nth], transform);
  }
  const auto [left, right] = std::ranges::minmax(xs);
  const auto [bottom, top] = std::ranges::minmax(ys);
  std::optional<float> uLeft, uRight, vBottom, vTop;
  for (size_t nth = 0; nth < kQuadCorners; ++nth) {
    const bool onSides =
        (xs[nth] == left || xs[nth] == right) && (ys[nth] == bottom || ys[nth] == top);
    // Each corner picks one side across and one up, and the first corner on a side sets its
    // coordinate. If the two left corners have u 0.25 and 0.5, the second disagrees and there is
    // no quad.
    const bool agrees = Agrees(xs[nth] == left ? uLeft : uRight, corners[nth].u) &&
                        Agrees(ys[nth] == bottom ? vBottom : vTop, corners[nth].v);
    if (!onSides || !agrees) return std::nullopt;
  }
  // A side stays unset when no corner is counted on it. In a box without width every corner counts
  // as left, so `uRight` is never set and the answer is none.
  if (!uLeft || !uRight || !vBottom || !vTop) return std::nullopt;
  return PlacedQuad{left, right, bottom, top, *uLeft, *uRight, *vBottom, *vTop};
}

DepthBounds DepthBoundsOf(std::span<const Vertex> vertices, const Transform& transform) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // Starts inside out, so that the first depth replaces both ends. Without vertices it is returned
  // like this, with the nearest beyond the farthest.
  DepthBounds bounds = {kInfinity, -kInfinity};
  for (const Vertex& vertex : vertices) {
    const float depth = PlacedZ(vertex, transform);
    // `std::min` and `std::max` would quietly pass over such a depth here, leaving bounds that are
    // too narrow, so the widest range is given instead.
    if (std::isnan(depth)) return {-kInfinity, kInfinity};
    bounds.nearest = std::min(bounds.nearest, depth);
    bounds.farthest = std::max(bounds.farthest, depth);
  }
  return bounds;
}

PixelRect ReachOf(std::span<const Vertex> vertices, const Transform& transform, int width,
                  int height) {
  const PixelRect whole = {0, 0, width, height};
  // Without this, the infinities below would stay inside out and be turned into pixels.
  if (vertices.empty()) return {};
  float left = INFINITY;
  float right = -INFINITY;
  float bottom = INFINITY;
  float top = -INFINITY;
  for (const Vertex& vertex : vertices) {
    const float x = PlacedX(vertex, transform);
    const float y = PlacedY(vertex, transform);
    // A point that is not a number could land anywhere.
    if (!std::isfinite(x) || !std::isfinite(y)) return whole;
    left = std::min(left, x);
    right = std::max(right, x);
    bottom = std::min(bottom, y);
    top = std::max(top, y);
  }
  // Clamped first, so that a far point cannot overflow an int.
  const auto clampX = [&](float x) { return std::clamp(x, -1.0f, width + 1.0f); };
  const auto clampY = [&](float y) { return std::clamp(y, -1.0f, height + 1.0f); };
  // The clamp leaves one pixel beyond each edge so that the margin cannot pull an outside shape
  // in. Points all far to the left clamp to -1 and reach from -2 to 0, which meets no pixel. On a
  // target 100 wide, a shape from 10.2 to 20.5 reaches from 9 to 22.
  const int reachLeft = static_cast<int>(std::floor(clampX(left))) - kRoundingMargin;
  const int reachBottom = static_cast<int>(std::floor(clampY(bottom))) - kRoundingMargin;
  const int reachRight = static_cast<int>(std::ceil(clampX(right))) + kRoundingMargin;
  const int reachTop = static_cast<int>(std::ceil(clampY(top))) + kRoundingMargin;
  return Intersection({reachLeft, reachBottom, reachRight - reachLeft, reachTop - reachBottom},
                      whole);
}

namespace {

// The placed bounds of a quad of two triangles, (0 1 2) and (0 2 3), whose sides are upright or
// level; none for any other shape.
struct Bounds {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
};

std::optional<Bounds> UprightBoundsOf(std::span<const Vertex> vertices,
                                      std::span<const uint32_t> indices,
                                      const Transform& transform) {
  // The index order has to match too: the same quad listed as 1 2 3 1 3 0 is turned down.
  if (vertices.size() != kQuadCorners || !std::ranges::equal(indices, kQuadIndices)) {
    return std::nullopt;
  }
  std::array<float, kQuadCorners> xs;
  std::array<float, kQuadCorners> ys;
  for (int corner = 0; corner < kQuadCorners; ++corner) {
    xs[corner] = PlacedX(vertices[corner], transform);
    ys[corner] = PlacedY(vertices[corner], transform);
    if (!std::isfinite(xs[corner]) || !std::isfinite(ys[corner])) return std::nullopt;
  }
  // Going round, each side is upright or level, and the diagonals join opposite corners.
  const bool levelFirst = ys[0] == ys[1] && xs[1] == xs[2] && ys[2] == ys[3] && xs[3] == xs[0];
  // The corners (0, 0) (4, 0) (4, 2) (0, 2) start with a level side, and (0, 0) (0, 2) (4, 2) (4,
  // 0) with an upright one. Either way round is accepted, so a mirrored quad passes as well.
  const bool uprightFirst = xs[0] == xs[1] && ys[1] == ys[2] && xs[2] == xs[3] && ys[3] == ys[0];
  if (!levelFirst && !uprightFirst) return std::nullopt;
  // Corners 0 and 2 are opposite ends of a diagonal in both cases, so they alone give the box.
  const auto [left, right] = std::minmax(xs[0], xs[2]);
  const auto [bottom, top] = std::minmax(ys[0], ys[2]);
  return Bounds{left, bottom, right, top};
}

}  // namespace

std::optional<PixelRect> PixelRectangleOf(std::span<const Vertex> vertices,
                                          std::span<const uint32_t> indices,
                                          const Transform& transform) {
  const std::optional<Bounds> bounds = UprightBoundsOf(vertices, indices, transform);
  if (!bounds) return std::nullopt;
  // Beyond this, a float no longer tells whole pixels apart.
  constexpr float kLargestExact = 1 << 23;
  for (const float edge : {bounds->left, bounds->bottom, bounds->right, bounds->top}) {
    // Edges at 10 and 30 pass, while one at 10.5 leaves no exact rectangle.
    if (std::abs(edge) >= kLargestExact || !IsWhole(edge)) return std::nullopt;
  }
  // A quad without width or height gets this far too, and gives an empty rectangle rather than
  // none.
  return PixelRect{static_cast<int>(bounds->left), static_cast<int>(bounds->bottom),
                   static_cast<int>(bounds->right - bounds->left),
                   static_cast<int>(bounds->top - bounds->bottom)};
}

namespace {

std::optional<PixelRect> InnerPixelsOf(const Bounds& bounds) {
  // Clamped first, so that a far corner cannot overflow an int.
  constexpr float kFarthest = 1 << 24;
  // Low edges round up and high edges down, so a pixel that is only partly covered is left out:
  // 1.2 to 4.8 gives 2 to 4, which is two pixels. Clamping only shrinks a quad that reaches past
  // the limit, so the result still lies inside it.
  const auto inward = [&](float edge, bool up) {
    const float clamped = std::clamp(edge, -kFarthest, kFarthest);
    return static_cast<int>(up ? std::ceil(clamped) : std::floor(clamped));
  };
  const int left = inward(bounds.left, true);
  const int bottom = inward(bounds.bottom, true);
  const int right = inward(bounds.right, false);
  const int top = inward(bounds.top, false);
  // A quad may hold no whole pixel: 1.2 to 1.9 rounds to 2 and 1, which have crossed over.
  if (right <= left || top <= bottom) return std::nullopt;
  return PixelRect{left, bottom, right - left, top - bottom};
}

bool Overlap(const Bounds& a, const Bounds& b) {
  // The comparisons are strict, so quads that only share an edge do not overlap.
  return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

}  // namespace

std::optional<PixelRect> InnerPixelsOf(std::span<const Vertex> vertices,
                                       std::span<const uint32_t> indices,
                                       const Transform& transform) {
  const std::optional<Bounds> bounds = UprightBoundsOf(vertices, indices, transform);
  if (!bounds) return std::nullopt;
  return InnerPixelsOf(*bounds);
}

std::optional<std::vector<PixelRect>> InnerPixelsOfQuads(std::span<const Vertex> vertices,
                                                         std::span<const uint32_t> indices,
                                                         const Transform& transform) {
  const size_t quadCount = indices.size() / kQuadIndices.size();
  const bool quadsOnly = !indices.empty() && indices.size() % kQuadIndices.size() == 0;
  // Each quad is compared with all those before it, so the work grows with the square of their
  // number: 64 quads take up to 2016 comparisons.
  if (!quadsOnly || quadCount > kMostQuadsCompared) return std::nullopt;
  std::vector<Bounds> placed;
  for (size_t nth = 0; nth < quadCount; ++nth) {
    const auto corners = QuadCorners(vertices, indices, nth);
    if (!corners) return std::nullopt;
    // `QuadCorners` has put the corners in the order of these indices, so only the placed sides
    // can still turn the quad down.
    const std::optional<Bounds> bounds = UprightBoundsOf(*corners, kQuadIndices, transform);
    if (!bounds) return std::nullopt;
    const auto overlaps = [&](const Bounds& other) { return Overlap(*bounds, other); };
    // One overlap gives up the whole call, not just the quad that causes it.
    if (std::ranges::any_of(placed, overlaps)) return std::nullopt;
    placed.push_back(*bounds);
  }
  std::vector<PixelRect> inner;
  for (const Bounds& bounds : placed) {
    // Quads without a whole pixel add nothing, so the results need not line up with the quads, and
    // an empty list differs from none. Two quads that meet at 10.5 both leave out the pixel at 10,
    // though together they cover it.
    if (const std::optional<PixelRect> pixels = InnerPixelsOf(bounds)) inner.push_back(*pixels);
  }
  return inner;
}

std::optional<std::array<Vertex, kQuadCorners>> QuadCorners(std::span<const Vertex> vertices,
                                                            std::span<const uint32_t> indices,
                                                            size_t nth) {
  // The caller makes sure that all six indices of the nth quad exist, as `subspan` does not check
  // it.
  const std::span<const uint32_t> quad =
      indices.subspan(nth * kQuadIndices.size(), kQuadIndices.size());
  // The second triangle has to repeat the first and third corners in the same places. Indices 4 5
  // 6 4 6 7 give the vertices 4, 5, 6 and 7, while 0 1 2 2 1 3 gives none.
  const bool sharesTheDiagonal = quad[3] == quad[0] && quad[4] == quad[2];
  const bool inside =
      std::ranges::all_of(quad, [&](uint32_t index) { return index < vertices.size(); });
  if (!sharesTheDiagonal || !inside) return std::nullopt;
  return std::array<Vertex, kQuadCorners>{vertices[quad[0]], vertices[quad[1]], vertices[quad[2]],
                                          vertices[quad[5]]};
}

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

  // Seven places are enough because a triangle brings three corners and each of the four cuts adds
  // at most one. More cuts, or a shape with more corners, would need a larger array.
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
    // Asked only for ends on different sides of the edge, so the divisor is not zero. Going from 2
    // to 10 with the edge at 4, the share is 0.25.
    const float share = (at - from) / (to - from);
    return {a.x + (b.x - a.x) * share, a.y + (b.y - a.y) * share};
  }
};

// Walks round the polygon, keeping the corners on the right side and adding a point wherever a
// side crosses the edge, so the order round it is preserved. Cutting (0, 0) (4, 0) (0, 4) to x of
// at most 2 gives (0, 0) (2, 0) (2, 2) (0, 4).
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
  // The sum is negative for corners that go clockwise, so its sign is dropped and both windings
  // count alike.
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
  // Each cut works on what the one before left. Once no corner remains, the later cuts do nothing
  // and the area is 0.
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

std::optional<double> AreaOfTriangles(std::span<const Vertex> vertices,
                                      std::span<const uint32_t> indices, const Transform& transform,
                                      const PixelRect& bounds) {
  const size_t corners = indices.empty() ? vertices.size() : indices.size();
  double area = 0;
  // One or two corners left over at the end make no triangle and are ignored.
  for (size_t first = 0; first + kTriangleCorners <= corners; first += kTriangleCorners) {
    Polygon triangle;
    for (size_t corner = first; corner < first + kTriangleCorners; ++corner) {
      const Vertex* vertex = Corner(vertices, indices, corner);
      // A bad index voids the whole sum, including the triangles already added.
      if (!vertex) return std::nullopt;
      triangle.Add(Placed(*vertex, transform));
    }
    const bool placed =
        std::all_of(triangle.corners.begin(), triangle.corners.begin() + triangle.count, IsFinite);
    // Areas are simply added, so a pixel under two triangles counts twice and the sum can exceed
    // the area of `bounds`. A corner at infinity is left out as well, since cutting it could turn
    // the whole sum into something that is not a number.
    if (placed) area += CoveredArea(triangle, bounds);
  }
  return area;
}

std::optional<double> LengthOfLines(std::span<const Vertex> vertices,
                                    std::span<const uint32_t> indices, const Transform& transform) {
  // There are no bounds here, so the parts of lines off the target count too. A line from (0, 0)
  // to (5, 3) adds 5.
  const size_t ends = indices.empty() ? vertices.size() : indices.size();
  double length = 0;
  for (size_t first = 0; first + kLineEnds <= ends; first += kLineEnds) {
    const Vertex* from = Corner(vertices, indices, first);
    const Vertex* to = Corner(vertices, indices, first + 1);
    if (!from || !to) return std::nullopt;
    const Point a = Placed(*from, transform);
    const Point b = Placed(*to, transform);
    // Such a line is skipped and the rest still count, unlike a bad index, which ends the sum.
    if (!IsFinite(a) || !IsFinite(b)) continue;
    // A line lights one pixel for each step along its longer axis.
    length += std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
  }
  return length;
}

}  // namespace platform
