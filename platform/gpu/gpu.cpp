/*
 * Holds the one GPU that the program draws with, and the code its implementations share. `GetGpu`
 * falls back to a GPU that draws nothing until `InstallGpu` puts another in place, and
 * `ScopedTarget` binds a target on the installed GPU for the length of a scope. Versions and
 * generations are plain counters that callers can compare.
 */
#include "platform/gpu/gpu.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "platform/gpu/basic_gpu.h"

namespace platform {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr int kDefaultScreenWidth = 480;
constexpr int kDefaultScreenHeight = 560;
constexpr int kNullMaxTextureSize = 8192;
// Starts the digest of a new texture's colour, which is transparent black.
constexpr uint64_t kTransparentTag = 0x7472616E73;

// Has a size and content digests like other textures, but drops the pixels it is given.
class NullTexture final : public Texture {
 public:
  NullTexture(int width, int height, bool isRenderTarget)
      : Texture(width, height, isRenderTarget) {}
  void Upload(const PixelRect&, std::span<const uint8_t>) override {}
};

class NullGpu final : public BasicGpu {
 public:
  using BasicGpu::BasicGpu;

  TexturePtr CreateTexture(int width, int height) override {
    return std::make_shared<NullTexture>(width, height, false);
  }
  TexturePtr CreateRenderTarget(int width, int height) override {
    return std::make_shared<NullTexture>(width, height, true);
  }
  int MaxTextureSize() const override { return kNullMaxTextureSize; }
  void Clear(const ClearRequest&) override {}
  void Draw(const DrawCall&) override {}
  void SetGuiGroup(const std::optional<PixelRect>&) override {}
  void DrawGui(const Texture&, std::span<const GuiQuad>, bool, const Color&) override {}
  void Blur() override {}
  std::vector<uint8_t> ReadPixels(const PixelRect& area) override {
    // Zeroed bytes, so callers get transparent black in the size they asked for.
    return std::vector<uint8_t>(ByteCount(area));
  }
  void Flush() override {}
};

std::unique_ptr<Gpu> installedGpu;
int gpuGeneration = 0;
// Drawn from any thread that builds geometry.
std::atomic<DrawVersion> lastDrawVersion = kUnversioned;

}  // namespace

// GL leaves a new depth and stencil buffer undefined, so they are like nothing else.
Texture::Texture(int width, int height, bool isRenderTarget)
    : width_(width),
      height_(height),
      isRenderTarget_(isRenderTarget),
      content_{.color = Digest(kTransparentTag).Add(width).Add(height).Value(),
               .depth = UniqueDigest(),
               .stencil = UniqueDigest()} {}

void BasicGpu::SetScreenSize(int width, int height) {
  // Flushed while the old size still stands, before either side changes.
  Flush();
  screenWidth_ = width;
  screenHeight_ = height;
}

void BasicGpu::BindTarget(TexturePtr target) { target_ = std::move(target); }

// Repeats the whole call once per area. The last area stays set afterwards; with no areas nothing
// is drawn and the redraw area is left alone.
void BasicGpu::DrawInAreas(const DrawCall& call, std::span<const PixelRect> areas) {
  for (const PixelRect& area : areas) {
    SetRedrawArea(area);
    Draw(call);
  }
}

size_t ByteCount(const PixelRect& area) {
  // Starting from `size_t` keeps the product out of `int`: 32768 by 32768 pixels take 4294967296
  // bytes, which an `int` of 32 bits cannot hold. Negative sides count as zero.
  return size_t{kBytesPerPixel} * std::max(area.width, 0) * std::max(area.height, 0);
}

int GpuGeneration() { return gpuGeneration; }

DrawVersion NewDrawVersion() {
  static_assert(kUnversioned == 0, "versions count up from the one after it");
  // One atomic step, so threads drawing at the same time get different versions. The first is 1,
  // which leaves 0 to mean unversioned.
  return ++lastDrawVersion;
}

std::unique_ptr<Gpu> MakeNullGpu(int screenWidth, int screenHeight) {
  return std::make_unique<NullGpu>(screenWidth, screenHeight);
}

Gpu& GetGpu() {
  // Making this fallback does not raise the generation.
  if (!installedGpu) installedGpu = MakeNullGpu(kDefaultScreenWidth, kDefaultScreenHeight);
  return *installedGpu;
}

void InstallGpu(std::unique_ptr<Gpu> gpu) {
  // Destroys the GPU installed before, so references from earlier `GetGpu` calls end here.
  installedGpu = std::move(gpu);
  ++gpuGeneration;
}

ScopedTarget::ScopedTarget(TexturePtr target) : previous_(GetGpu().BoundTarget()) {
  GetGpu().BindTarget(std::move(target));
}

// Scopes that nest unwind in reverse, each putting back the target it found.
ScopedTarget::~ScopedTarget() { GetGpu().BindTarget(std::move(previous_)); }

}  // namespace platform
