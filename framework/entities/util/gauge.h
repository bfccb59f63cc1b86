// A gauge of the entity framework drawn directly: as two boxes, or as a sprite's image cut to the
// rate.
#pragma once

#include "framework/graphics/graphics.h"

namespace ecs::graph {

struct Gauge {
  // The filled part is at most 100 units wide, whatever w is.
  static void Draw(fw::Graphics& g, int x, int y, int w, int h, int color, int bgColor, int rate);
  // The image of frame 0, layer 0 of the sprite, from the image's top-left corner, cut to the
  // rate and scaled by `scale` percent. A positive rate always shows at least one unit.
  static void Draw(fw::Graphics& g, int x, int y, int resId, int sebId, int rate, int scale);
};

}  // namespace ecs::graph
