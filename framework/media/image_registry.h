#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "framework/media/media_fwd.h"
#include "framework/media/recent_pictures.h"
#include "framework/media/recent_textures.h"
#include "framework/media/texture_pages.h"

namespace fw {

// Knows every live image, and which of them hold a texture that can be taken away. The lists do not
// own the images, and are locked because the loader thread makes and drops images too.
class ImageRegistry {
 public:
  // Textures keep no copy of a picture they only draw, so these are the only pixels in memory of
  // most pictures: enough for those that left the screen a moment ago. Once a texture comes back
  // from the recent textures, its picture is not needed, so a store at play decodes hardly more
  // with this than with four times as much; a load decodes more.
  static constexpr int64_t kRecentPictureBytes = 2 << 20;
  // The GPU's copies of the pictures that left the screen a moment ago. A store at play sends
  // hardly more pixels in the middle of a frame with this than with twice as much.
  static constexpr int64_t kRecentTextureBytes = 4 << 20;

  static ImageRegistry& GetInstance();

  void Add(Image& image);
  // From both lists.
  void Remove(const Image& image);
  std::vector<ImagePtr> All() const;

  // Adding an image again only updates its pixel count.
  void AddResident(Image& image, int64_t pixels);
  void RemoveResident(const Image& image);
  bool IsResident(const Image& image) const;

  // Takes the textures of the images that have gone undrawn for too long.
  void ExpireUnused();
  // Takes textures, never that of the newest image, until the limits hold.
  void EvictOverLimits();

  // Limits of 0 or less are off.
  int maxCount = 0;
  int maxPixels = 0;
  int validateFrames = 0;
  // Decoded pictures, so that an expired texture comes back cheaply, and a texture's pixels can be
  // read without decoding its file again.
  RecentPictures recentPictures{kRecentPictureBytes};
  // Textures given back, so that an image that comes back into view sends no pixels again.
  RecentTextures recentTextures{kRecentTextureBytes};
  // Where most pictures keep their pixels on the GPU.
  TexturePages texturePages;

 private:
  struct Resident {
    Image* image = nullptr;
    int64_t pixels = 0;
  };

  std::vector<ImagePtr> Residents() const;
  bool OverLimits() const;
  ImagePtr NextToEvict() const;

  mutable std::mutex mutex_;
  std::vector<Image*> all_;
  std::vector<Resident> residents_;  // in the order they became resident
};

}  // namespace fw
