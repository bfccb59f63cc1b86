#include "platform/gpu/soft/soft_sampling.h"

namespace platform {

int64_t Snapped(float place) { return std::llrint(place * kSubpixels); }

int FirstCentreFrom(float edge) {
  const int64_t snapped = Snapped(edge) - kHalfPixelInSubpixels;
  // The ceiling of the snapped edge less half a pixel, in whole pixels.
  return static_cast<int>(-((-snapped) >> kSubpixelBits));
}

PixelRect CoveredPixels(const PlacedQuad& quad) {
  const int firstColumn = FirstCentreFrom(quad.left);
  const int endColumn = FirstCentreFrom(quad.right);
  const int firstRow = FirstCentreFrom(quad.bottom);
  const int endRow = FirstCentreFrom(quad.top);
  if (endColumn <= firstColumn || endRow <= firstRow) return {};
  return {firstColumn, firstRow, endColumn - firstColumn, endRow - firstRow};
}

}  // namespace platform
