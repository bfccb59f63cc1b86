/*
 * Turns a drawing's bindings and coordinates into images and view areas, and puts a widget's paint
 * or clip on the graphics for one scope. A look builds a PaintScope just before it draws, and its
 * destructor takes the render mode and flip off again. Children get their parent from AsParent,
 * which passes on the alpha this widget was given, not its own.
 */
#include "game/screens/runtime/layout/look.h"

#include "framework/base/numbers.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/layout/layout_view.h"

namespace game::ui {

ImagePtr Drawing::ImageOf(const ImageRef& image) const {
  const int id = IdOf(image.id);
  return id < 0 ? nullptr : Res::FindImage(image.set, id);
}

Area Drawing::OnView(const Area& area) const {
  const Area moved = area.Moved(g.GetOriginX(), g.GetOriginY());
  const float shrink = ShrinkOnView();
  if (shrink == 1) return moved;
  // The origin is added before shrinking: at origin 20 and shrink 0.5, x 100 becomes (100 + 20) *
  // 0.5 = 60.
  const auto onView = [shrink](int units) { return ToInt(units * shrink); };
  return {onView(moved.x), onView(moved.y), onView(moved.w), onView(moved.h)};
}

float Drawing::ShrinkOnView() const {
  return g.GetScale() / GameView::GetInstance().GetScaleRatio();
}

void Look::DrawChildren(const Drawing& d) { d.view.DrawAll(d.g, d.node.children, d.AsParent()); }

PaintScope::PaintScope(const Drawing& d) : DrawScope(d.g, true) {
  switch (d.node.paint(d.row)) {
    case Paint::Blend:
      g_.PushRenderMode(Graphics::OP_ADD, d.alpha, kOpaque - d.alpha);
      break;
    case Paint::Add:
      g_.PushRenderMode(Graphics::OP_ADD, d.alpha, kOpaque);
      break;
    case Paint::Subtract:
      g_.PushRenderMode(Graphics::OP_SUB, d.alpha, kOpaque);
      break;
    default:
      g_.PushRenderMode(Graphics::OP_REPL, d.alpha, kOpaque);
  }
  g_.SetFlipMode(d.flip);
}

PaintScope::~PaintScope() {
  // The flip is not stacked as the render mode is: it goes back to none, not to an earlier value.
  g_.SetFlipMode(Graphics::FLIP_NONE);
  g_.PopRenderMode();
}

BoxClip::BoxClip(Graphics& g, const Area& box, bool active) : DrawScope(g, active) {
  if (active_) g.ClipRect(box.x, box.y, box.w, box.h, /*push=*/true);
}

BoxClip::~BoxClip() {
  if (active_) g_.PopClip();
}

}  // namespace game::ui
