#include "framework/media/image_atlas_manager.h"

#include "framework/base/hooks.h"
#include "framework/base/string_util.h"
#include "framework/codec/streams.h"
#include "framework/io/storage.h"

namespace fw {
namespace {

constexpr int kDefaultAtlasSize = 512;
constexpr int kEveryAtlas = -1;

// Leaves the images that did not fit.
void TryToPack(std::vector<ImagePtr>& images, int id) {
  std::vector<ImagePtr> over;
  for (const ImagePtr& image : images) {
    if (image && image->SetImageAtlasId(id) == Image::Result::Over) over.push_back(image);
  }
  images = std::move(over);
}

}  // namespace

ImageAtlasManager& ImageAtlasManager::GetInstance() {
  static ImageAtlasManager manager;
  return manager;
}

ImageAtlas* ImageAtlasManager::Find(int id) const {
  return id >= 0 && id < GetAtlasCount() ? GetAtlas(id) : nullptr;
}

void ImageAtlasManager::CreateImageAtlas(int id, int width, int height, Image::Format format,
                                         Image::Filter filter) {
  if (!enable_) return;
  CallOnUiThread([&] {
    Dispose(id);
    if (id >= GetAtlasCount()) imageAtlas_.resize(id + 1);
    imageAtlas_.at(id) = std::make_unique<ImageAtlas>(id, width, height, format, filter);
  });
}

void ImageAtlasManager::CheckAtlas(int id, int size) {
  CallOnUiThread([&] {
    if (const ImageAtlas* atlas = Find(id)) {
      const Image& sheet = *atlas->GetImage();
      if (size < 1 || (sheet.Width() == size && sheet.Height() == size)) return;
    }
    const int side = size < 1 ? kDefaultAtlasSize : size;
    CreateImageAtlas(id, side, side, Image::Format::ARGB32, Image::Filter::Default);
  });
}

Image::Result ImageAtlasManager::ImageToAtlas(int id, Image& image) {
  Image::Result result = Image::Result::Failure;
  CallOnUiThread([&] {
    Guarded("ImageToAtlas", [&] {
      CheckAtlas(id, 0);
      const AtlasRegion& region = Deref(Find(id)).ImageToAtlas(image);
      result = region.Valid || region.Hint ? Image::Result::Success : Image::Result::Over;
    });
  });
  return result;
}

void ImageAtlasManager::ImageToAtlas(int id, int size, std::vector<ImagePtr> images,
                                     const String& hint) {
  ImageToAtlas(id, 1, size, std::move(images), hint);
}

void ImageAtlasManager::ImageToAtlas(int id, int max, int size, std::vector<ImagePtr> images,
                                     const String& hint) {
  if (!enable_) return;
  CallOnUiThread([&] {
    LockApply = true;
    const ScopeExit upload([this] {
      LockApply = false;
      for (const auto& atlas : imageAtlas_) {
        if (atlas && atlas->IsApplyReserved()) atlas->Apply();
      }
    });
    PackBatch(id, max, size, std::move(images), hint);
  });
}

void ImageAtlasManager::PackBatch(int id, int max, int size, std::vector<ImagePtr> images,
                                  const String& hint) {
  CheckAtlas(id, size);
  if (!hint.IsNull()) GetAtlas(id)->SetHint(hint);
  ImageAtlas::SortForAtlas(images);
  for (int current = id; current < id + max && !images.empty(); ++current) {
    if (current != id) CheckAtlas(current, size);
    TryToPack(images, current);
    if (images.empty()) break;
    GetAtlas(current)->RaiseHeightMap();
    TryToPack(images, current);
  }
}

void ImageAtlasManager::AtlasToImage(Image& image) {
  CallOnUiThread([&] {
    if (image.atlasRegion_) image.atlasRegion_->Atlas->AtlasToImage(image);
  });
}

void ImageAtlasManager::RemoveAtlas(Image& image) {
  CallOnUiThread([&] {
    if (image.atlasRegion_) image.atlasRegion_->Atlas->RemoveAtlas(image);
  });
}

void ImageAtlasManager::Compaction(int id) {
  CallOnUiThread([&] {
    for (int i = 0; i < GetAtlasCount(); ++i) {
      if (Find(i) && (id == kEveryAtlas || id == i)) Find(i)->Compaction();
    }
  });
}

void ImageAtlasManager::Dispose() {
  for (int id = GetAtlasCount() - 1; id >= 0; --id) Dispose(id);
}

void ImageAtlasManager::Dispose(int id) {
  CallOnUiThread([&] {
    if (!Find(id)) return;
    Find(id)->Dispose();
    imageAtlas_[id].reset();
  });
}

void ImageAtlasManager::SavePng() {
  const String folder = "atlas/";
  const auto write = [](const String& name, const Bytes& data) {
    Storage::Write(Storage::MEDIA_DATAFOLDER, false, name, data);
  };
  CallOnUiThread([&] {
    Storage::Delete(Storage::MEDIA_DATAFOLDER, folder);
    write(folder, {});
    for (const auto& atlas : imageAtlas_) {
      if (!atlas || atlas->GetAtlasInfo().totalImages == 0) continue;
      const String name = folder + atlas->GetImage()->GetName();
      write(name + ".png", atlas->GetPng());
      write(name + ".txt", Utf8Bytes(atlas->GetHint()));
      const std::vector<String> over = atlas->OverflowNames();
      if (!over.empty()) write(name + "_over.txt", Utf8Bytes(StringUtil::Join("\n", over)));
    }
  });
}

}  // namespace fw
