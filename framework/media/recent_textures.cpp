#include "framework/media/recent_textures.h"

#include "framework/media/texture.h"
#include "platform/gpu/basic_gpu.h"

namespace fw {
namespace {

constexpr int64_t kBytesPerTexel = 4;

}  // namespace

void RecentTextures::Keep(const Origin& origin, const TexturePtr& texture, int alphaType) {
  if (!texture || !texture->ShowsItsPicture()) return;
  kept_.Keep(origin, {texture, alphaType, platform::GpuGeneration()});
}

// A texture that has been drawn on since it was kept no longer shows its picture.
std::optional<RecentTextures::Kept> RecentTextures::Take(const Origin& origin) {
  std::optional<Kept> kept = kept_.Take(origin);
  if (!kept || kept->gpuGeneration != platform::GpuGeneration()) return std::nullopt;
  if (!kept->texture->ShowsItsPicture()) return std::nullopt;
  return kept;
}

void RecentTextures::Clear() { kept_.Clear(); }

int64_t RecentTextures::Bytes() const { return kept_.Bytes(); }

int64_t RecentTextures::SizeOf(const Kept& kept) {
  return kBytesPerTexel * kept.texture->Width() * kept.texture->Height();
}

}  // namespace fw
