#pragma once

#include <optional>
#include <span>

#include "platform/engine/gpu.h"

namespace platform {

// What the depth and stencil buffers of a target may hold besides what a clear leaves, as areas
// (y from the bottom) that draws have reached since. A clear then covers only those, and takes
// both buffers in one sweep where it can: a software renderer clears a packed depth and stencil
// buffer at once, but either alone a pixel at a time.
//
// A clip that sets the stencil to one in a whole-pixel rectangle over a clear stencil is kept
// here instead, and the draws that test it are cut by a scissor: the same pixels pass, and
// neither the clip nor its clear touches the buffer.
class GlWrittenArea {
 public:
  // Anything, anywhere: nothing is known of a target until it is cleared.
  void ForgetAll();
  void DepthWritten(const PixelRect& area) { depth_ = Union(depth_, area); }
  void StencilWritten(const PixelRect& area) { stencil_ = Union(stencil_, area); }
  void DepthCleared() { depth_.reset(); }
  void StencilCleared();

  // Only while the stencil buffer is clear.
  void KeepClip(const PixelRect& ones) { clip_ = ones; }
  const std::optional<PixelRect>& KeptClip() const { return clip_; }
  std::optional<PixelRect> TakeKeptClip();

  bool IsDepthClear() const { return !depth_.has_value(); }
  // Of the buffer: a kept clip is not in it.
  bool IsStencilClear() const { return !stencil_.has_value(); }
  // The parts of a target of this size that a clear must cover; empty when clear.
  PixelRect DepthWithin(int width, int height) const;
  PixelRect StencilWithin(int width, int height) const;

  static std::optional<PixelRect> Union(const std::optional<PixelRect>& a, const PixelRect& b);

 private:
  static constexpr int kFar = 1 << 24;  // beyond any target
  static constexpr PixelRect kEverywhere = {-kFar, -kFar, 2 * kFar, 2 * kFar};

  std::optional<PixelRect> depth_ = kEverywhere;
  std::optional<PixelRect> stencil_ = kEverywhere;
  std::optional<PixelRect> clip_;
};

// Where the vertex program puts a point, in pixels: the transform's first two rows; and its depth,
// the third.
float PlacedX(const Vertex& vertex, const Transform& transform);
float PlacedY(const Vertex& vertex, const Transform& transform);
float PlacedZ(const Vertex& vertex, const Transform& transform);

PixelRect Intersection(const PixelRect& a, const PixelRect& b);
bool IsEmpty(const PixelRect& area);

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

}  // namespace platform
