#include "framework/media/draw_scopes.h"

#include <algorithm>

#include "framework/graphics/graphics.h"

namespace fw {

SpriteBlendScope::SpriteBlendScope(Graphics& g, const Sprite& sprite) : g_(g) {
  constexpr int kFull = 255;
  const int blend = sprite.Blend();
  if (blend < Sprite::BLEND_ALPHA || blend > Sprite::BLEND_SUBTRACT) return;

  int alpha = Graphics::GetColorElements(sprite.Color()).A;
  if (g.GetRenderModeOperator() == Graphics::OP_REPL) {
    alpha = std::min(alpha * g.GetRenderModeSrcRatio() / kFull, kFull);
  }
  const int op = blend == Sprite::BLEND_SUBTRACT ? Graphics::OP_SUB : Graphics::OP_ADD;
  g.PushRenderMode(op, alpha, blend == Sprite::BLEND_ALPHA ? kFull - alpha : kFull);
  pushed_ = true;
}

SpriteBlendScope::~SpriteBlendScope() {
  if (pushed_) g_.PopRenderMode();
}

OffsetScope::OffsetScope(Graphics& g, float& x, float& y, float dx, float dy)
    : g_(g), pushed_(g.CheckLocalMatrix()) {
  if (pushed_) {
    g.PushMatrix(Matrix::Translate(dx, dy));
  } else {
    x += dx;
    y += dy;
  }
}

OffsetScope::~OffsetScope() {
  if (pushed_) g_.PopMatrix();
}

LocalCoordinateScope::LocalCoordinateScope(Graphics& g, float& x, float& y)
    : g_(g), begun_(g.BeginLocalCoordinationIfNeeded(x, y)) {}

LocalCoordinateScope::~LocalCoordinateScope() {
  if (begun_) g_.EndLocalCoordination();
}

}  // namespace fw
