#pragma once

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/gpu/gpu.h"

namespace platform {

// A few rectangles (y from the bottom) that hold every pixel added to them. They may overlap, and
// once there are too many, an added one is merged into the one that grows least by it.
class PixelAreas {
 public:
  static constexpr size_t kMostAreas = 16;

  void Add(const PixelRect& area);
  void Add(const PixelAreas& others);
  void Clear() { areas_.clear(); }
  bool IsEmpty() const { return areas_.empty(); }
  size_t Count() const { return areas_.size(); }
  std::span<const PixelRect> Areas() const { return areas_; }
  std::vector<PixelRect> TakeAll() { return std::exchange(areas_, {}); }
  bool Meets(const PixelRect& area) const;
  // Cut to a target of this size, leaving out what falls outside.
  std::vector<PixelRect> Within(int width, int height) const;
  // The parts inside `area` leave, and are given back, with any part outside that finds no room.
  std::vector<PixelRect> TakeWithin(const PixelRect& area);
  // The parts inside `area` leave; gives back the parts outside that find no room.
  std::vector<PixelRect> DropWithin(const PixelRect& area);

 private:
  struct Split {
    std::vector<PixelRect> inside;
    std::vector<PixelRect> homeless;  // outside, with no room left
  };

  void Merge(PixelRect area);
  Split SplitAt(const PixelRect& area);

  std::vector<PixelRect> areas_;
};

// What the depth and stencil buffers of a target may hold besides what a clear leaves, as areas
// (y from the bottom) that draws have reached since. A clear then covers only those, and takes
// both buffers in one sweep where it can: a software renderer clears a packed depth and stencil
// buffer at once, but either alone a pixel at a time. Depth is kept as several areas, since the
// sprites of a layer lie scattered and the box around them all would be mostly empty.
//
// A clear of depth waits: it is written only where a draw that tests or writes depth meets what an
// earlier draw left, and left out where such a draw puts a depth on every pixel. The last layers of
// a frame are seldom tested again before the next clear.
//
// A clip that sets the stencil to one in a whole-pixel rectangle over a clear stencil is kept
// here instead, and the draws that test it are cut by a scissor: the same pixels pass, and
// neither the clip nor its clear touches the buffer.
class GlWrittenArea {
 public:
  // Anything, anywhere: nothing is known of a target until it is cleared.
  void ForgetAll();
  void DepthWritten(const PixelRect& area) { depth_.Add(area); }
  void StencilWritten(const PixelRect& area) { stencil_ = Union(stencil_, area); }
  // Counts as clear from now on; what is left behind waits for `TakeStaleDepth`. Gives back what
  // must be cleared at once: earlier clears, when the waiting ones would have to merge.
  std::vector<PixelRect> DepthCleared();
  // A draw that tests or writes depth within `reach` needs these cleared first. They never meet
  // what has been written since the clear.
  std::vector<PixelRect> TakeStaleDepth(const PixelRect& reach);
  // A draw that puts a depth on every pixel of `area`, whatever they held. Gives back what must be
  // cleared at once: the parts of earlier clears beside it that find no room to wait.
  [[nodiscard]] std::vector<PixelRect> DepthReplaced(const PixelRect& area) {
    return staleDepth_.DropWithin(area);
  }
  // Counts as clear from now on; what is left behind waits for `TakeStaleStencil`, since most
  // frames never test the stencil.
  void StencilCleared();
  // Before the stencil is tested or written, or a kept clip goes into it.
  std::optional<PixelRect> TakeStaleStencil() { return std::exchange(staleStencil_, std::nullopt); }

  // Only while the stencil buffer is clear.
  void KeepClip(const PixelRect& ones) { clip_ = ones; }
  const std::optional<PixelRect>& KeptClip() const { return clip_; }
  std::optional<PixelRect> TakeKeptClip();

  // Every depth written since the buffer last counted as clear lies at or behind this one:
  // infinitely far while it is clear, and infinitely near while nothing is known.
  float NearestDepthWritten() const { return nearestDepth_; }
  void DepthWrittenNoNearerThan(float depth) { nearestDepth_ = std::min(nearestDepth_, depth); }

  bool IsDepthClear() const { return depth_.IsEmpty(); }
  // Whether a draw within `area` could meet a depth that a draw has written.
  bool MeetsDepth(const PixelRect& area) const { return depth_.Meets(area); }
  // Of the buffer: a kept clip is not in it.
  bool IsStencilClear() const { return !stencil_.has_value(); }
  // The part of a target of this size that a clear of the stencil must cover; empty when clear.
  PixelRect StencilWithin(int width, int height) const;

  static std::optional<PixelRect> Union(const std::optional<PixelRect>& a, const PixelRect& b);

 private:
  static constexpr int kFar = 1 << 24;  // beyond any target
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  static constexpr PixelRect kEverywhere = {-kFar, -kFar, 2 * kFar, 2 * kFar};

  static PixelAreas Everywhere();

  PixelAreas depth_ = Everywhere();
  float nearestDepth_ = -kInfinity;
  PixelAreas staleDepth_;  // cleared, but not yet in the buffer
  std::optional<PixelRect> stencil_ = kEverywhere;
  std::optional<PixelRect> staleStencil_;
  std::optional<PixelRect> clip_;
};

// Where the vertex program puts a point, in pixels: the transform's first two rows; and its depth,
// the third.
float PlacedX(const Vertex& vertex, const Transform& transform);
float PlacedY(const Vertex& vertex, const Transform& transform);
float PlacedZ(const Vertex& vertex, const Transform& transform);

// An upright quad as placed, and the texture coordinates along its sides: u along x, v along y.
struct PlacedQuad {
  float left = 0;
  float right = 0;
  float bottom = 0;
  float top = 0;
  float uLeft = 0;
  float uRight = 0;
  float vBottom = 0;
  float vTop = 0;
};

// None unless there are four corners and each lies on a corner of their box, with u changing only
// across and v only up, as an upright picture's do. The box may have no area.
std::optional<PlacedQuad> PlaceQuad(std::span<const Vertex> corners, const Transform& transform);

// Inline, as the redraw of damaged areas asks these of every piece of work and triangle.
inline PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
  const int left = std::max(a.x, b.x);
  const int bottom = std::max(a.y, b.y);
  const int right = std::min(a.x + a.width, b.x + b.width);
  const int top = std::min(a.y + a.height, b.y + b.height);
  if (right <= left || top <= bottom) return {};
  return {left, bottom, right - left, top - bottom};
}

// The strips of `whole` below, above, left and right of `hole`, which lies inside it; some may be
// empty.
std::array<PixelRect, 4> Around(const PixelRect& whole, const PixelRect& hole);
inline bool IsEmpty(const PixelRect& area) { return area.width <= 0 || area.height <= 0; }
// The box around two rectangles that both hold pixels. Inline, as the damage of a frame grows its
// tiles by it thousands of times.
inline PixelRect BoxAround(const PixelRect& a, const PixelRect& b) {
  const int left = std::min(a.x, b.x);
  const int bottom = std::min(a.y, b.y);
  const int right = std::max(a.x + a.width, b.x + b.width);
  const int top = std::max(a.y + a.height, b.y + b.height);
  return {left, bottom, right - left, top - bottom};
}
inline std::optional<PixelRect> GlWrittenArea::Union(const std::optional<PixelRect>& a,
                                                     const PixelRect& b) {
  if (IsEmpty(b)) return a;
  if (!a || IsEmpty(*a)) return b;
  return BoxAround(*a, b);
}
// Whether the two share a pixel: as `Intersection` is not empty, without making it, since the
// held frames ask it of their areas and covers thousands of times a frame.
inline bool Meets(const PixelRect& a, const PixelRect& b) {
  if (IsEmpty(a) || IsEmpty(b)) return false;
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
// Whether every pixel of `inner`, which holds some, lies in `outer`.
inline bool HoldsAll(const PixelRect& outer, const PixelRect& inner) {
  return outer.x <= inner.x && inner.x + inner.width <= outer.x + outer.width &&
         outer.y <= inner.y && inner.y + inner.height <= outer.y + outer.height;
}
inline int64_t AreaOf(const PixelRect& area) { return int64_t{area.width} * area.height; }
// How many pixels that neither holds a merge of the two would take in; both hold some.
inline int64_t GrowthOfMerging(const PixelRect& a, const PixelRect& b) {
  return AreaOf(BoxAround(a, b)) - AreaOf(a) - AreaOf(b) + AreaOf(Intersection(a, b));
}

// The nearest and farthest depths at which the vertex program puts these points. A point whose
// depth is not a number could lie at any.
struct DepthBounds {
  float nearest = 0;
  float farthest = 0;
};
DepthBounds DepthBoundsOf(std::span<const Vertex> vertices, const Transform& transform);

// The pixels of a target of this size that triangles or lines through these points, placed by the
// transform as the vertex program places them, can touch. A pixel is added on every side for the
// rasteriser's rounding.
PixelRect ReachOf(std::span<const Vertex> vertices, const Transform& transform, int width,
                  int height);

// The whole pixels that a quad of two triangles, (0 1 2) and (0 2 3), covers exactly: none when
// its placed corners are not those of an upright rectangle on pixel edges.
std::optional<PixelRect> PixelRectangleOf(std::span<const Vertex> vertices,
                                          std::span<const uint32_t> indices,
                                          const Transform& transform);
// The pixels that lie wholly inside such a quad, on whole pixels or not.
std::optional<PixelRect> InnerPixelsOf(std::span<const Vertex> vertices,
                                       std::span<const uint32_t> indices,
                                       const Transform& transform);
// The same for each quad of a call of such quads that do not overlap one another, so that none
// covers a pixel of another; none for any other call, or one of more quads than are compared.
inline constexpr size_t kMostQuadsCompared = 64;
std::optional<std::vector<PixelRect>> InnerPixelsOfQuads(std::span<const Vertex> vertices,
                                                         std::span<const uint32_t> indices,
                                                         const Transform& transform);

// The corners of the nth quad of a call whose triangles pair into quads, (0 1 2) and (0 2 3)
// each; none where they do not. In the order of `kQuadTriangles`, they are a quad of their own.
inline constexpr std::array<uint32_t, 6> kQuadTriangles = {0, 1, 2, 0, 2, 3};
std::optional<std::array<Vertex, 4>> QuadCorners(std::span<const Vertex> vertices,
                                                 std::span<const uint32_t> indices, size_t nth);

}  // namespace platform
