/*
 * Keeps rendered text images in a list ordered by last use, so that a hit moves to the front and
 * only the back needs checking for removal. Ages are counted in frames, which advance in
 * RemoveExpired.
 */
#include "framework/graphics/font_texture_cache.h"

#include <algorithm>

#include "framework/media/image.h"

namespace fw {
namespace {

constexpr size_t kComfortableSize = 100;
constexpr int kIdleFramesToEvict = 6;
constexpr int kIdleFramesToExpire = 41;
constexpr int kRgbMask = 0xFFFFFF;

// Alpha is left out: 0xFF102030 and 0x80102030 share one image.
bool LooksTheSame(const FontTextureRequest& a, const FontTextureRequest& b) {
  return a.bold == b.bold && a.pixelSize == b.pixelSize &&
         (a.color & kRgbMask) == (b.color & kRgbMask) && a.text == b.text;
}

}  // namespace

FontTextureCache& FontTextureCache::GetInstance() {
  // Never destroyed: the images that it holds must not outlive the statics that track them.
  static auto& instance = *new FontTextureCache;
  return instance;
}

ImagePtr FontTextureCache::Get(const FontTextureRequest& request) {
  const auto found = std::ranges::find_if(
      textures_, [&](const FontTexture& entry) { return LooksTheSame(entry.request, request); });
  if (found != textures_.end()) {
    found->lastFrame = frame_;
    textures_.splice(textures_.begin(), textures_, found);
    return found->image;
  }
  // With 101 or more held, a miss drops at most one, and only if it has been idle for 6 frames, so
  // the list can still grow.
  if (textures_.size() > kComfortableSize) RemoveOldestIfIdleFor(kIdleFramesToEvict);
  ImagePtr image = GraphicsHooks::GetInstance().makeFontTexture(request);
  if (image) textures_.push_front({request, image, frame_});
  return image;
}

// An image last asked for in frame 10 goes when frame_ is 51.
void FontTextureCache::RemoveExpired() {
  while (RemoveOldestIfIdleFor(kIdleFramesToExpire)) continue;
  ++frame_;
}

bool FontTextureCache::RemoveOldestIfIdleFor(int frames) {
  if (textures_.empty() || frame_ - textures_.back().lastFrame < frames) return false;
  textures_.back().image->Dispose();
  textures_.pop_back();
  return true;
}

}  // namespace fw
