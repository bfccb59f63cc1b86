/*
 * Loads a surface's image from an archive and draws pieces of it, turning design pixels into the
 * file's pixels on the way.
 */
#include "game/screens/runtime/surface_texture.h"

#include "framework/codec/jar_inflater.h"
#include "framework/graphics/graphics.h"
#include "framework/media/image.h"

namespace game {

void SurfaceImage::Load(JarInflater& jar) {
  const std::optional<Bytes> data = jar.GetData(fileName);
  image = data ? Image::Load(*data) : nullptr;
}

BoxF SurfaceImage::Source(const SurfaceTexture& texture) const {
  // A file 400 wide for a design of 200 gives 2, so a `u_` of 10 becomes 20. Heights use the same
  // factor, so the file must keep the design's proportions.
  const float density = static_cast<float>(Deref(image).GetWidth()) / designWidth;
  return {density * texture.u_, density * texture.v_, density * texture.w_, density * texture.h_};
}

void SurfaceImage::Draw(Graphics& g, const BoxF& target, const SurfaceTexture& texture) const {
  DrawImagePart(g, image, target, Source(texture));
}

void DrawImagePart(Graphics& g, const ImagePtr& image, const BoxF& target, const BoxF& source) {
  const auto nearest = [](float pixels) { return ToInt(pixels + 0.5f); };
  g.DrawScaledImage(image, target.x, target.y, target.width, target.height, nearest(source.x),
                    nearest(source.y), nearest(source.width), nearest(source.height));
}

}  // namespace game
