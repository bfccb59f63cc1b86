/*
 * Each constructor changes the drawing state only where its condition holds, and the destructor
 * undoes the change under the same flag, so pushes and pops stay paired as long as scopes end in
 * the reverse order of their creation.
 */
#include "framework/media/draw_scopes.h"

#include <algorithm>

namespace fw {

SpriteBlendScope::SpriteBlendScope(Graphics& g, const Sprite& sprite)
    : DrawScope(g,
                sprite.Blend() >= Sprite::BLEND_ALPHA && sprite.Blend() <= Sprite::BLEND_SUBTRACT) {
  if (!active_) return;
  constexpr int kFull = 255;
  const int blend = sprite.Blend();
  int alpha = Graphics::GetColorElements(sprite.Color()).A;
  if (g.GetRenderModeOperator() == Graphics::OP_REPL) {
    // A sprite alpha of 128 under a source ratio of 128 becomes 128 * 128 / 255 = 64.
    alpha = std::min(alpha * g.GetRenderModeSrcRatio() / kFull, kFull);
  }
  const int op = blend == Sprite::BLEND_SUBTRACT ? Graphics::OP_SUB : Graphics::OP_ADD;
  // Alpha blending keeps 255 - alpha of what lies beneath, 191 for an alpha of 64; adding and
  // subtracting keep it all.
  g.PushRenderMode(op, alpha, blend == Sprite::BLEND_ALPHA ? kFull - alpha : kFull);
}

SpriteBlendScope::~SpriteBlendScope() {
  if (active_) g_.PopRenderMode();
}

OffsetScope::OffsetScope(Graphics& g, float& x, float& y, float dx, float dy)
    : DrawScope(g, g.CheckLocalMatrix()) {
  if (active_) {
    g.PushMatrix(Matrix::Translate(dx, dy));
  } else {
    x += dx;
    y += dy;
  }
}

OffsetScope::~OffsetScope() {
  if (active_) g_.PopMatrix();
}

LocalCoordinateScope::LocalCoordinateScope(Graphics& g, float& x, float& y)
    : DrawScope(g, g.BeginLocalCoordinationIfNeeded(x, y)) {}

LocalCoordinateScope::~LocalCoordinateScope() {
  if (active_) g_.EndLocalCoordination();
}

}  // namespace fw
