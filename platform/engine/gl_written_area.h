#pragma once

#include <optional>
#include <span>

#include "platform/engine/gpu.h"

namespace platform {

// Where the depth and stencil buffers of the bound target may hold something other than what a
// clear leaves. A clear of depth then need only cover the pixels that draws have written, and
// can take the stencil along while nothing has set it: a software renderer clears a packed depth
// and stencil buffer in one sweep, but depth alone a pixel at a time.
class GlWrittenArea {
 public:
  // Anything, anywhere: nothing is known of a target until it is cleared.
  void ForgetAll();
  void DepthWritten(const PixelRect& area);
  void StencilSet() { stencilIsClear_ = false; }
  void DepthCleared() { depth_.reset(); }
  void StencilCleared() { stencilIsClear_ = true; }

  bool IsDepthClear() const { return !depth_.has_value(); }
  bool IsStencilClear() const { return stencilIsClear_; }
  // The part of a target of this size that a clear of depth must cover; empty when depth is clear.
  PixelRect DepthWithin(int width, int height) const;

 private:
  std::optional<PixelRect> depth_ = kEverywhere;  // y from the bottom
  bool stencilIsClear_ = false;

  static constexpr int kFar = 1 << 24;  // beyond any target
  static constexpr PixelRect kEverywhere = {-kFar, -kFar, 2 * kFar, 2 * kFar};
};

// The pixels of a target of this size that triangles or lines through these points, placed by the
// transform as the vertex program places them, can touch. A pixel is added on every side for the
// rasteriser's rounding.
PixelRect ReachOf(std::span<const Vertex> vertices, const Transform& transform, int width,
                  int height);

}  // namespace platform
