/*
 * Draws one frame of a seb, in a single call for all layers or layer by layer when just one of
 * them takes another image.
 */
#include "game/screens/runtime/seb_image.h"

#include <algorithm>

#include "framework/media/resource_manager.h"
#include "game/core/resource_manager_extension.h"

namespace game::SebImage {

void Draw(const ResourceManager& source, Graphics& g, int baseX, int baseY, int sebId, int frame,
          int imgId, int layer, int scale, int anchor, int flipMode) {
  using namespace ResourceManagerExtension;
  const auto draw = [&](int image, int layers) {
    // A negative frame is drawn as frame 0.
    DrawSebImg(source, g, baseX, baseY, sebId, std::max(frame, 0), image, layers, scale, anchor,
               flipMode);
  };
  if (layer == kAllLayers) {
    draw(imgId, kAllLayers);
    return;
  }
  const int layers = Deref(source.seb[sebId]).GetLayersNum();
  // A `layer` outside the count matches nothing, so `imgId` then goes unused.
  for (int i = 0; i < layers; ++i) draw(i == layer ? imgId : kOwnImage, i);
}

}  // namespace game::SebImage
