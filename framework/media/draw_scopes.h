// Drawing state that sprites and text set up for a scope.
#pragma once

#include "framework/graphics/draw_scopes.h"
#include "framework/media/sprite.h"

namespace fw {

// Applies a sprite's blending, weakened by any translucency that the caller has set.
class SpriteBlendScope : DrawScope {
 public:
  SpriteBlendScope(Graphics& g, const Sprite& sprite);
  ~SpriteBlendScope();
};

// Moves a part away from its whole's position (x, y). Under a local matrix the offset is turned and
// scaled with the whole; otherwise it is simply added to x and y.
class OffsetScope : DrawScope {
 public:
  OffsetScope(Graphics& g, float& x, float& y, float dx, float dy);
  ~OffsetScope();
};

// Under a local matrix, makes several draws turn and scale together about (x, y), which become 0.
class LocalCoordinateScope : DrawScope {
 public:
  LocalCoordinateScope(Graphics& g, float& x, float& y);
  ~LocalCoordinateScope();
};

}  // namespace fw
