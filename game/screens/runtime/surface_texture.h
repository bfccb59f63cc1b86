#pragma once

#include <vector>

#include "framework/graphics/rectangle.h"
#include "framework/media/media_fwd.h"
#include "game/core/prelude.h"

namespace fw {
class JarInflater;
}

namespace game {

// A piece of one of a surface's images, in design pixels.
struct SurfaceTexture {
  int image_ = 0;
  int x_ = 0;  // added to the position where it is drawn
  int y_ = 0;
  int u_ = 0;
  int v_ = 0;
  int w_ = 0;
  int h_ = 0;
};

// An image of a surface, whose file may have another resolution than its design.
struct SurfaceImage {
  const char* fileName = "";
  int designWidth = 0;
  ImagePtr image;

  // Leaves the image null when the archive lacks it.
  void Load(JarInflater& jar);
  // In the file's pixels. Both throw while the image is missing.
  BoxF Source(const SurfaceTexture& texture) const;
  void Draw(Graphics& g, const BoxF& target, const SurfaceTexture& texture) const;
};

// Draws the part of an image that is nearest to `source` in whole pixels.
void DrawImagePart(Graphics& g, const ImagePtr& image, const BoxF& target, const BoxF& source);

}  // namespace game
