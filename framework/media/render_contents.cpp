/*
 * Draws an animation frame, a custom callback, or both at one position, under an optional blend
 * mode. The constructors settle the rectangle, taken from the animation's frame or given by the
 * caller, and Draw offsets it to tell the callback its area.
 */
#include "framework/media/render_contents.h"

#include "framework/graphics/graphics.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/seb.h"

namespace fw {

RenderContents::RenderContents(SebPtr seb, int frame, int blendMode, int blendColor)
    : RenderContents(std::move(seb), frame, RenderMethodDelegate(), blendMode, blendColor) {}

RenderContents::RenderContents(SebPtr seb, int frame, RenderMethodDelegate method, int blendMode,
                               int blendColor)
    : RenderContents(std::move(method), Deref(seb).GetBoundingRect(frame), blendMode, blendColor) {
  // Moved only now, because the delegated constructor has already used seb to find the bounding
  // rectangle.
  Seb = std::move(seb);
  Frame = frame;
}

RenderContents::RenderContents(RenderMethodDelegate method, const Rect& rect, int blendMode,
                               int blendColor)
    : BlendMode(blendMode),
      BlendColor(blendColor),
      Rectangle(rect),
      RenderMethod(std::move(method)) {}

void RenderContents::Draw(Graphics& g, float x, float y) const {
  const bool blends = BlendMode != Graphics::BLEND_NONE;
  if (blends) g.PushBlendMode(BlendMode, BlendColor);
  // Pops the blend mode even if the drawing below throws, so pushes and pops stay paired.
  const ScopeExit popBlend([&] {
    if (blends) g.PopBlendMode();
  });
  // Drawn first, so that the callback paints over it.
  if (Seb) Seb->Draw(g, x, y, Frame);
  if (RenderMethod) {
    const LocalCoordinateScope local(g, x, y);
    RenderMethod(g, RectF(x + Rectangle.X, y + Rectangle.Y, Rectangle.Width, Rectangle.Height));
  }
}

String RenderContents::ToString() const { return Seb ? Seb->GetName() : "RenderContents"; }

}  // namespace fw
