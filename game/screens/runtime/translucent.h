#pragma once

#include "framework/graphics/draw_scopes.h"
#include "game/core/prelude.h"

namespace game {

// Draws with an opacity for a scope.
class Translucent : DrawScope {
 public:
  Translucent(Graphics& g, int alpha) : DrawScope(g, true) {
    g.PushRenderMode(Graphics::OP_ADD, alpha, RenderMode::FULL - alpha);
  }
  ~Translucent() { g_.PopRenderMode(); }
};

}  // namespace game
