// Where a piece of work sets its pixels' colour whatever they held, so that what a target kept
// from the frame before cannot show through there: the whole pixels inside an upright quad, or,
// where the quad lays a texture over them, those of them whose centres sample only opaque texels.
#pragma once

#include <optional>
#include <vector>

#include "platform/gpu/gpu.h"
#include "platform/gpu/held/redraw_damage.h"

namespace platform {

struct ColorCover {
  // Within the quad, the target and the draw area, where its fragments pass the depth test or
  // lie behind a depth that came with a colour of whole alpha.
  PixelRect pixels;
  std::optional<TexelMap> map;       // none: every pixel is painted over
  const Texture* texture = nullptr;  // with a map; the work that paints keeps it alive
};

// How far a draw's fragments set the colour of their pixels, whatever those held.
enum class Painting {
  Nowhere,
  WholeQuads,
  OpaqueTexels,  // where they sample only opaque texels
};
Painting PaintingOf(const DrawCall& call);

// Whether every fragment of the draw that writes a depth also sets its pixel's colour whatever
// the pixel held, so that where that depth hides a later draw, nothing older shows through.
bool WritesDepthWithWholeColor(const DrawCall& call);

// The pixels of `cover` within `area` that it paints over, as rectangles that do not overlap. A
// picture with many holes yields only its first rectangles, and leaves the rest unpainted.
std::vector<PixelRect> PaintedPixels(const ColorCover& cover, const PixelRect& area);
// The same into `painted`, which it clears first, so that a caller weighing many areas can keep
// one buffer for them all.
void PaintedPixels(const ColorCover& cover, const PixelRect& area, std::vector<PixelRect>& painted);

}  // namespace platform
