#pragma once

// Steps that the helpers for drawing an animation's layers have in common.

#include "framework/graphics/graphics.h"
#include "framework/media/sprite.h"
#include "game/core/prelude.h"

namespace game {

// The sprite's part of an image, with its top-left corner at (x, y).
inline void DrawPartOf(Graphics& g, const ImagePtr& image, const Sprite& sprite, float x, float y) {
  g.DrawImage(image, x, y, sprite.U(), sprite.V(), sprite.W(), sprite.H());
}

template <typename Draw>
void WithFlipsOf(Graphics& g, const Sprite& sprite, Draw draw) {
  g.SetFlipMode((sprite.ReverseU() ? Graphics::FLIP_HORIZONTAL : 0) |
                (sprite.ReverseV() ? Graphics::FLIP_VERTICAL : 0));
  draw();
  g.SetFlipMode(Graphics::FLIP_NONE);
}

}  // namespace game
