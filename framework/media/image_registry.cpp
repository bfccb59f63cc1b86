/*
 * Keeps raw pointers to images under one mutex and decides whose textures to take back. Images
 * enter and leave the two lists through the Add and Remove calls. ExpireUnused and EvictOverLimits
 * then work from snapshots of shared pointers, which keep the images alive once the lock is
 * released. Image::Expire is called with the mutex free, so it may call back into the registry.
 * The mutex is not recursive, so a method holding it must not call another that locks.
 */
#include "framework/media/image_registry.h"

#include <algorithm>
#include <ranges>

#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/media/image.h"

namespace fw {
namespace {

int FramesUnused(const Image& image) { return Config::checkCount_ - image.checkCount_; }

// Large images cost more to reload: 100,000 pixels outweigh one frame of disuse.
int64_t EvictionScore(const Image& image) {
  constexpr int64_t kPointsPerFrame = 1000;
  constexpr int kPixelsPerPoint = 100;
  // Widened before multiplying, so that a large image does not overflow int.
  const int64_t pixels = int64_t{image.Width()} * image.Height();
  // After 5 frames of disuse, a 100x100 image scores 5000 - 100 = 4900 and a 1000x1000 one 5000 -
  // 10000 = -5000, so the small one goes first.
  return FramesUnused(image) * kPointsPerFrame - pixels / kPixelsPerPoint;
}

// An image that is being constructed or destroyed has no owner, and is left out.
void AppendIfOwned(std::vector<ImagePtr>& images, Image& image) {
  if (ImagePtr owned = image.weak_from_this().lock()) images.push_back(std::move(owned));
}

}  // namespace

// Never destroyed: images held by other statics may outlive it.
ImageRegistry& ImageRegistry::GetInstance() {
  static ImageRegistry& registry = *new ImageRegistry;
  return registry;
}

void ImageRegistry::Add(Image& image) {
  const std::scoped_lock lock(mutex_);
  all_.push_back(&image);
}

void ImageRegistry::Remove(const Image& image) {
  // Must come before the lock below: RemoveResident takes the same mutex and would deadlock.
  RemoveResident(image);
  const std::scoped_lock lock(mutex_);
  std::erase(all_, &image);
}

std::vector<ImagePtr> ImageRegistry::All() const {
  std::vector<ImagePtr> images;
  const std::scoped_lock lock(mutex_);
  for (Image* image : all_) AppendIfOwned(images, *image);
  return images;
}

void ImageRegistry::AddResident(Image& image, int64_t pixels) {
  const std::scoped_lock lock(mutex_);
  const auto known = std::ranges::find(residents_, &image, &Resident::image);
  if (known == residents_.end()) {
    residents_.push_back({&image, pixels});
  } else {
    // The entry keeps its place, so an image with a new pixel count does not become the newest,
    // which NextToEvict spares.
    known->pixels = pixels;
  }
}

void ImageRegistry::RemoveResident(const Image& image) {
  const std::scoped_lock lock(mutex_);
  std::erase_if(residents_, [&](const Resident& resident) { return resident.image == &image; });
}

bool ImageRegistry::IsResident(const Image& image) const {
  const std::scoped_lock lock(mutex_);
  return std::ranges::count(residents_, &image, &Resident::image) > 0;
}

std::vector<ImagePtr> ImageRegistry::Residents() const {
  std::vector<ImagePtr> images;
  const std::scoped_lock lock(mutex_);
  for (const Resident& resident : residents_) AppendIfOwned(images, *resident.image);
  return images;
}

void ImageRegistry::ExpireUnused() {
  const std::vector<ImagePtr> residents = Residents();
  for (const ImagePtr& image : std::views::reverse(residents)) {
    const int ownLimit = image->localSourceImageValidateFrames_;
    // An image's own limit of 0 turns expiry off for it, whatever validateFrames says; only -1
    // falls back to the shared limit. With a limit of 30, an image goes at 31 frames of disuse.
    const int limit = ownLimit == -1 ? validateFrames : ownLimit;
    if (limit > 0 && !image->lockExpiration_ && FramesUnused(*image) > limit) image->Expire();
  }
  texturePages.DropEmptyPages();
}

bool ImageRegistry::OverLimits() const {
  const std::scoped_lock lock(mutex_);
  // Reaching a limit is allowed: with maxCount 10, the eleventh resident is the first to exceed
  // it.
  if (maxCount > 0 && std::ssize(residents_) > maxCount) return true;
  if (maxPixels <= 0) return false;
  int64_t pixels = 0;
  for (const Resident& resident : residents_) pixels += resident.pixels;
  return pixels > maxPixels;
}

ImagePtr ImageRegistry::NextToEvict() const {
  std::vector<ImagePtr> candidates = Residents();
  // Popped before the filter below, so the spared image is the last owned resident even when it
  // has no texture of its own.
  if (!candidates.empty()) candidates.pop_back();
  // An image in an atlas has no texture of its own to give.
  std::erase_if(candidates, [](const ImagePtr& image) { return !image->GetImage(); });
  if (candidates.empty()) return nullptr;
  // Of equal scores the first is taken, which is the one resident longer.
  return *std::ranges::max_element(candidates, {},
                                   [](const ImagePtr& image) { return EvictionScore(*image); });
}

void ImageRegistry::EvictOverLimits() {
  while (OverLimits()) {
    const ImagePtr image = NextToEvict();
    // The limits may still be exceeded here, when nothing that can be evicted is left.
    if (!image) return;
    if (Config::USE_UNUSE_CHECK && FramesUnused(*image) == 1)
      Log::Info("[" + image->GetName() + "] use-unuse");
    image->Expire();
    // Makes sure the list shrinks on each turn, whatever Expire did with it; otherwise the loop
    // could choose the same image forever.
    RemoveResident(*image);
  }
}

}  // namespace fw
