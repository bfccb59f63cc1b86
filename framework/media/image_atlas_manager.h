#pragma once

#include <memory>
#include <vector>

#include "framework/media/image_atlas.h"

namespace fw {

// The atlases by id. May be called from any thread.
class ImageAtlasManager {
 public:
  static ImageAtlasManager& GetInstance();

  // Replaces an atlas of the same id.
  void CreateImageAtlas(int id, int width, int height, Image::Format format, Image::Filter filter);
  // Makes sure that the atlas exists and, for a size of 1 or more, is that size.
  void CheckAtlas(int id, int size);

  Image::Result ImageToAtlas(int id, Image& image);
  // Packs a batch, spilling over into at most `max` atlases from `id` on. `hint` may be null.
  void ImageToAtlas(int id, int size, std::vector<ImagePtr> images, const String& hint);
  void ImageToAtlas(int id, int max, int size, std::vector<ImagePtr> images, const String& hint);
  void AtlasToImage(Image& image);
  void RemoveAtlas(Image& image);

  // -1 compacts every atlas.
  void Compaction(int id);
  void Dispose();
  void Dispose(int id);
  // Writes every atlas and its layout to "atlas/" in the data folder.
  void SavePng();

  int GetAtlasCount() const { return static_cast<int>(imageAtlas_.size()); }
  // Null for an unused id; throws outside the list.
  ImageAtlas* GetAtlas(int id) const { return imageAtlas_.at(id).get(); }
  void SetEnable(bool enable) { enable_ = enable; }
  bool IsEnabled() const { return enable_; }

  // Holds uploads back during a batch.
  bool LockApply = false;

 private:
  ImageAtlas* Find(int id) const;
  void PackBatch(int id, int max, int size, std::vector<ImagePtr> images, const String& hint);

  std::vector<std::unique_ptr<ImageAtlas>> imageAtlas_;
  bool enable_ = true;
};

}  // namespace fw
