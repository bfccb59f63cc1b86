#include "platform/gpu/gl_written_area.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace platform {
namespace {

constexpr int kRoundingMargin = 1;
constexpr std::array<uint32_t, 6> kQuadIndices = {0, 1, 2, 0, 2, 3};
constexpr int kQuadCorners = 4;

bool IsWhole(float value) { return std::isfinite(value) && value == std::floor(value); }

}  // namespace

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
  return *side == value;
}

}  // namespace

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
    const bool agrees = Agrees(xs[nth] == left ? uLeft : uRight, corners[nth].u) &&
                        Agrees(ys[nth] == bottom ? vBottom : vTop, corners[nth].v);
    if (!onSides || !agrees) return std::nullopt;
  }
  if (!uLeft || !uRight || !vBottom || !vTop) return std::nullopt;
  return PlacedQuad{left, right, bottom, top, *uLeft, *uRight, *vBottom, *vTop};
}

void PixelAreas::Add(const PixelRect& area) {
  if (platform::IsEmpty(area)) return;
  const auto holds = [&](const PixelRect& kept) { return HoldsAll(kept, area); };
  if (std::ranges::any_of(areas_, holds)) return;
  Merge(area);
}

void PixelAreas::Add(const PixelAreas& others) {
  for (const PixelRect& area : others.areas_) Add(area);
}

// Takes in `area`, and lets it absorb what it holds, and then grows it into its cheapest
// neighbour while there are too many areas.
void PixelAreas::Merge(PixelRect area) {
  for (;;) {
    std::erase_if(areas_, [&](const PixelRect& kept) { return HoldsAll(area, kept); });
    if (areas_.size() < kMostAreas) break;
    const auto cheapest = std::ranges::min_element(
        areas_, {}, [&](const PixelRect& kept) { return GrowthOfMerging(kept, area); });
    area = BoxAround(*cheapest, area);
  }
  areas_.push_back(area);
}

bool PixelAreas::Meets(const PixelRect& area) const {
  return std::ranges::any_of(areas_,
                             [&](const PixelRect& kept) { return platform::Meets(kept, area); });
}

std::vector<PixelRect> PixelAreas::Within(int width, int height) const {
  std::vector<PixelRect> within;
  for (const PixelRect& kept : areas_) {
    const PixelRect cut = Intersection(kept, {0, 0, width, height});
    if (!platform::IsEmpty(cut)) within.push_back(cut);
  }
  return within;
}

// What is left of an area stays as it is, never merged: a merge could grow over pixels that a
// draw has written since.
PixelAreas::Split PixelAreas::SplitAt(const PixelRect& area) {
  Split split;
  std::vector<PixelRect> left;
  std::erase_if(areas_, [&](const PixelRect& kept) {
    const PixelRect inside = Intersection(kept, area);
    if (platform::IsEmpty(inside)) return false;
    split.inside.push_back(inside);
    for (const PixelRect& strip : Around(kept, inside)) {
      if (!platform::IsEmpty(strip)) left.push_back(strip);
    }
    return true;
  });
  for (const PixelRect& strip : left) {
    if (areas_.size() < kMostAreas) {
      areas_.push_back(strip);
    } else {
      split.homeless.push_back(strip);
    }
  }
  return split;
}

std::vector<PixelRect> PixelAreas::TakeWithin(const PixelRect& area) {
  Split split = SplitAt(area);
  split.inside.insert(split.inside.end(), split.homeless.begin(), split.homeless.end());
  return split.inside;
}

std::vector<PixelRect> PixelAreas::DropWithin(const PixelRect& area) {
  return SplitAt(area).homeless;
}

std::array<PixelRect, 4> Around(const PixelRect& whole, const PixelRect& hole) {
  const int wholeTop = whole.y + whole.height;
  const int wholeRight = whole.x + whole.width;
  const int holeTop = hole.y + hole.height;
  const int holeRight = hole.x + hole.width;
  return {{{whole.x, whole.y, whole.width, hole.y - whole.y},
           {whole.x, holeTop, whole.width, wholeTop - holeTop},
           {whole.x, hole.y, hole.x - whole.x, hole.height},
           {holeRight, hole.y, wholeRight - holeRight, hole.height}}};
}

PixelAreas GlWrittenArea::Everywhere() {
  PixelAreas everywhere;
  everywhere.Add(kEverywhere);
  return everywhere;
}

void GlWrittenArea::ForgetAll() {
  depth_ = Everywhere();
  nearestDepth_ = -kInfinity;
  staleDepth_.Clear();
  staleStencil_.reset();
  stencil_ = kEverywhere;
  clip_.reset();
}

void GlWrittenArea::StencilCleared() {
  if (stencil_) staleStencil_ = Union(staleStencil_, *stencil_);
  stencil_.reset();
  clip_.reset();
}

std::optional<PixelRect> GlWrittenArea::TakeKeptClip() {
  return std::exchange(clip_, std::nullopt);
}

std::vector<PixelRect> GlWrittenArea::DepthCleared() {
  // Merged areas grow, and would clear more than waiting saves.
  const bool wouldMerge = staleDepth_.Count() + depth_.Count() > PixelAreas::kMostAreas;
  std::vector<PixelRect> now = wouldMerge ? staleDepth_.TakeAll() : std::vector<PixelRect>{};
  staleDepth_.Add(depth_);
  depth_.Clear();
  nearestDepth_ = kInfinity;
  return now;
}

std::vector<PixelRect> GlWrittenArea::TakeStaleDepth(const PixelRect& reach) {
  return staleDepth_.TakeWithin(reach);
}

PixelRect GlWrittenArea::StencilWithin(int width, int height) const {
  return stencil_ ? Intersection(*stencil_, {0, 0, width, height}) : PixelRect{};
}

DepthBounds DepthBoundsOf(std::span<const Vertex> vertices, const Transform& transform) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  DepthBounds bounds = {kInfinity, -kInfinity};
  for (const Vertex& vertex : vertices) {
    const float depth = PlacedZ(vertex, transform);
    if (std::isnan(depth)) return {-kInfinity, kInfinity};
    bounds.nearest = std::min(bounds.nearest, depth);
    bounds.farthest = std::max(bounds.farthest, depth);
  }
  return bounds;
}

PixelRect ReachOf(std::span<const Vertex> vertices, const Transform& transform, int width,
                  int height) {
  const PixelRect whole = {0, 0, width, height};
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
  const bool uprightFirst = xs[0] == xs[1] && ys[1] == ys[2] && xs[2] == xs[3] && ys[3] == ys[0];
  if (!levelFirst && !uprightFirst) return std::nullopt;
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
    if (std::abs(edge) >= kLargestExact || !IsWhole(edge)) return std::nullopt;
  }
  return PixelRect{static_cast<int>(bounds->left), static_cast<int>(bounds->bottom),
                   static_cast<int>(bounds->right - bounds->left),
                   static_cast<int>(bounds->top - bounds->bottom)};
}

namespace {

std::optional<PixelRect> InnerPixelsOf(const Bounds& bounds) {
  // Clamped first, so that a far corner cannot overflow an int.
  constexpr float kFarthest = 1 << 24;
  const auto inward = [&](float edge, bool up) {
    const float clamped = std::clamp(edge, -kFarthest, kFarthest);
    return static_cast<int>(up ? std::ceil(clamped) : std::floor(clamped));
  };
  const int left = inward(bounds.left, true);
  const int bottom = inward(bounds.bottom, true);
  const int right = inward(bounds.right, false);
  const int top = inward(bounds.top, false);
  if (right <= left || top <= bottom) return std::nullopt;
  return PixelRect{left, bottom, right - left, top - bottom};
}

bool Overlap(const Bounds& a, const Bounds& b) {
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
  if (!quadsOnly || quadCount > kMostQuadsCompared) return std::nullopt;
  std::vector<Bounds> placed;
  for (size_t nth = 0; nth < quadCount; ++nth) {
    const auto corners = QuadCorners(vertices, indices, nth);
    if (!corners) return std::nullopt;
    const std::optional<Bounds> bounds = UprightBoundsOf(*corners, kQuadIndices, transform);
    if (!bounds) return std::nullopt;
    const auto overlaps = [&](const Bounds& other) { return Overlap(*bounds, other); };
    if (std::ranges::any_of(placed, overlaps)) return std::nullopt;
    placed.push_back(*bounds);
  }
  std::vector<PixelRect> inner;
  for (const Bounds& bounds : placed) {
    if (const std::optional<PixelRect> pixels = InnerPixelsOf(bounds)) inner.push_back(*pixels);
  }
  return inner;
}

std::optional<std::array<Vertex, kQuadCorners>> QuadCorners(std::span<const Vertex> vertices,
                                                            std::span<const uint32_t> indices,
                                                            size_t nth) {
  const std::span<const uint32_t> quad =
      indices.subspan(nth * kQuadIndices.size(), kQuadIndices.size());
  const bool sharesTheDiagonal = quad[3] == quad[0] && quad[4] == quad[2];
  const bool inside =
      std::ranges::all_of(quad, [&](uint32_t index) { return index < vertices.size(); });
  if (!sharesTheDiagonal || !inside) return std::nullopt;
  return std::array<Vertex, kQuadCorners>{vertices[quad[0]], vertices[quad[1]], vertices[quad[2]],
                                          vertices[quad[5]]};
}

}  // namespace platform
