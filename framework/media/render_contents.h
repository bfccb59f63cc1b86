#pragma once

#include <functional>

#include "framework/base/geometry.h"
#include "framework/base/types.h"
#include "framework/media/media_fwd.h"

namespace fw {

// One drawable item: a frame of an animation, custom drawing, or the one over the other.
struct RenderContents {
  using RenderMethodDelegate = std::function<void(Graphics& g, const RectF& area)>;

  RenderContents(SebPtr seb, int frame = 0, int blendMode = 0, int blendColor = 0);
  RenderContents(SebPtr seb, int frame, RenderMethodDelegate method, int blendMode = 0,
                 int blendColor = 0);
  RenderContents(RenderMethodDelegate method, const Rect& rect, int blendMode = 0,
                 int blendColor = 0);

  void Draw(Graphics& g, float x, float y) const;
  String ToString() const;

  SebPtr Seb;
  int Frame = 0;
  int BlendMode = 0;
  int BlendColor = 0;
  Rect Rectangle;
  RenderMethodDelegate RenderMethod;
};

}  // namespace fw
