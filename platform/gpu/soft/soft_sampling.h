// How the compositor finds the pixels of an upright quad and the texel that each samples, as the
// renderer's grid and rounding take them: the compositor fills by it, and the GL layer moves the
// quads that it gives the renderer off the near ties that the two could break otherwise.
#pragma once

#include <cmath>
#include <cstdint>

#include "platform/gpu/placed_geometry.h"

namespace platform {

// The renderer places corners on a grid of 256ths of a pixel before it finds the pixels that a
// triangle covers.
inline constexpr int kSubpixelBits = 8;
inline constexpr int kSubpixels = 1 << kSubpixelBits;
inline constexpr int64_t kHalfPixelInSubpixels = kSubpixels / 2;
inline constexpr float kPixelCentre = 0.5f;

// A place on that grid. Halves round to even, as the renderer's do.
int64_t Snapped(float place);

// The first pixel whose centre lies at or beyond `edge`, along one axis.
int FirstCentreFrom(float edge);

// The pixels whose centres an upright quad covers.
PixelRect CoveredPixels(const PlacedQuad& quad);

// Where the texture coordinate of a pixel's centre falls along one side of an upright quad, as
// the texel that it samples: the coordinate changes by the same step from pixel to pixel.
class TexelAxis {
 public:
  TexelAxis(float from, float to, float coordFrom, float coordTo, int texels)
      : from_(from),
        coordFrom_(coordFrom),
        perPixel_((coordTo - coordFrom) / (to - from)),
        texels_(texels) {}

  // The nearest texel, clamped to the edge. Within the texture the whole texels below a place
  // are its floor.
  int TexelAt(int pixel) const {
    const float centre = static_cast<float>(pixel) + kPixelCentre;
    const float coordinate = coordFrom_ + (centre - from_) * perPixel_;
    const float place = coordinate * static_cast<float>(texels_);
    if (!(place >= 0)) return 0;
    if (place >= static_cast<float>(texels_)) return texels_ - 1;
    return static_cast<int>(place);
  }

 private:
  float from_ = 0;
  float coordFrom_ = 0;
  float perPixel_ = 0;
  int texels_ = 0;
};

}  // namespace platform
