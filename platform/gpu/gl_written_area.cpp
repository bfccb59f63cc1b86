/*
 * Tracks which parts of the depth and stencil buffers a clear still has to reach, without calling
 * GL itself. Counting a clear moves the written areas to the stale ones, and a caller that takes
 * stale areas must clear them in the buffer.
 */
#include "platform/gpu/gl_written_area.h"

#include <utility>

namespace platform {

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
  // An earlier clear may still be waiting, so the areas join.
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
  // After `ForgetAll` this cuts the boundless area down to the whole target.
  return stencil_ ? Intersection(*stencil_, {0, 0, width, height}) : PixelRect{};
}

}  // namespace platform
