/*
 * Tracks one bounding rectangle of the depth that draws have written, so that a clear can be
 * limited to it, and works out which pixels a set of transformed points can reach. Rectangles are
 * half-open: the right and top edges lie just outside. Results err towards too large, because a
 * pixel left out would keep stale contents.
 */
#include "platform/engine/gl_written_area.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr int kRoundingMargin = 1;

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
  const int left = std::max(a.x, b.x);
  const int bottom = std::max(a.y, b.y);
  const int right = std::min(a.x + a.width, b.x + b.width);
  const int top = std::min(a.y + a.height, b.y + b.height);
  // Rectangles that merely touch share nothing: 0 to 10 and 10 to 20 give left = right = 10, hence
  // the empty result.
  if (right <= left || top <= bottom) return {};
  return {left, bottom, right - left, top - bottom};
}

// The smallest rectangle around both, gap included: 0 to 10 and 20 to 30 give 0 to 30.
PixelRect Union(const PixelRect& a, const PixelRect& b) {
  const int left = std::min(a.x, b.x);
  const int bottom = std::min(a.y, b.y);
  const int right = std::max(a.x + a.width, b.x + b.width);
  const int top = std::max(a.y + a.height, b.y + b.height);
  return {left, bottom, right - left, top - bottom};
}

// Where the vertex program puts a point, in pixels: the transform's first two rows.
float PlacedX(const Vertex& vertex, const Transform& m) {
  // The matrix is stored column by column, so a row's elements are four apart and the shift in x
  // is m[12].
  return m[0] * vertex.x + m[4] * vertex.y + m[8] * vertex.z + m[12];
}
float PlacedY(const Vertex& vertex, const Transform& m) {
  return m[1] * vertex.x + m[5] * vertex.y + m[9] * vertex.z + m[13];
}

}  // namespace

void GlWrittenArea::ForgetAll() {
  depth_ = kEverywhere;
  stencilIsClear_ = false;
}

void GlWrittenArea::DepthWritten(const PixelRect& area) {
  // An empty rectangle still has a position, and the union would stretch to reach it.
  if (area.width <= 0 || area.height <= 0) return;
  depth_ = depth_ ? Union(*depth_, area) : area;
}

PixelRect GlWrittenArea::DepthWithin(int width, int height) const {
  if (!depth_) return {};
  return Intersection(*depth_, {0, 0, width, height});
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
  // Edges are rounded outwards: 10.4 to 20.2 becomes 10 to 21, then 9 to 22 with the margin.
  // Points wholly beside the target still come out empty: all at x = -50, they clamp to -1 and
  // reach from -2 to 0, which shares no pixel with the target.
  const int reachLeft = static_cast<int>(std::floor(clampX(left))) - kRoundingMargin;
  const int reachBottom = static_cast<int>(std::floor(clampY(bottom))) - kRoundingMargin;
  const int reachRight = static_cast<int>(std::ceil(clampX(right))) + kRoundingMargin;
  const int reachTop = static_cast<int>(std::ceil(clampY(top))) + kRoundingMargin;
  return Intersection({reachLeft, reachBottom, reachRight - reachLeft, reachTop - reachBottom},
                      whole);
}

}  // namespace platform
