#pragma once

#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "platform/gpu/pixel_areas.h"
#include "platform/gpu/pixel_rect.h"

namespace platform {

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

}  // namespace platform
