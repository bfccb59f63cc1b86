#pragma once

#include "framework/media/media_fwd.h"
#include "game/core/prelude.h"

namespace game::SebImage {

// Draws every layer of a frame. `imgId` replaces the image of `layer`, or of all layers with -1.
void Draw(const ResourceManager& source, Graphics& g, int baseX, int baseY, int sebId, int frame,
          int imgId = -1, int layer = -1, int scale = 100, int anchor = 17, int flipMode = 0);

}  // namespace game::SebImage
