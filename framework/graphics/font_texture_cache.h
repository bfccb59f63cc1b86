#pragma once

#include <cstdint>
#include <list>

#include "framework/graphics/graphics_hooks.h"

namespace fw {

// The images of texts that the native plug-in has rendered, kept while they are in use.
class FontTextureCache {
 public:
  static FontTextureCache& GetInstance();

  // Null when the plug-in renders nothing.
  ImagePtr Get(const FontTextureRequest& request);
  // Ends a frame, and releases what has not been asked for in a while.
  void RemoveExpired();

 private:
  struct FontTexture {
    FontTextureRequest request;
    ImagePtr image;
    int64_t lastFrame = 0;
  };

  bool RemoveOldestIfIdleFor(int frames);

  std::list<FontTexture> textures_;  // the most recently used first
  int64_t frame_ = 0;
};

}  // namespace fw
