#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "framework/media/image.h"
#include "platform/engine/gpu.h"
#include "platform/engine/picture.h"

namespace fw {

// A GPU texture together with a copy of its pixels, which the GPU cannot give back. Rows count from
// the BOTTOM. Formats without alpha keep every pixel opaque. UI thread only.
class Texture {
 public:
  // Transparent black, or black in a format without alpha.
  Texture(int width, int height, Image::Format format, Image::Filter filter);
  Texture(const platform::Picture& picture, Image::Format format, Image::Filter filter);
  // Wraps a render target, which has no copy of its pixels.
  explicit Texture(platform::TexturePtr renderTarget, Image::Format format = Image::Format::ARGB32);

  // What to draw with.
  const platform::TexturePtr& Gpu() const { return gpu_; }
  int Width() const { return gpu_->Width(); }
  int Height() const { return gpu_->Height(); }
  bool IsRenderTarget() const { return gpu_->IsRenderTarget(); }
  Image::Format GetFormat() const { return format_; }
  Image::Filter GetFilter() const;
  void SetFilter(Image::Filter filter);
  void SetRepeat(bool repeat);

  // Coordinates outside the texture follow its wrap mode.
  Color GetPixel(int x, int y) const;
  Color SampleBilinear(float u, float v) const;
  // Ignored outside the texture.
  void SetPixel(int x, int y, const Color& color);
  // Blocks throw when they leave the texture.
  std::vector<Color> GetPixels(const platform::PixelRect& area) const;
  void SetPixels(const platform::PixelRect& area, std::span<const Color> pixels);
  void Fill(const platform::PixelRect& area, const Color& color);
  platform::PixelRect Bounds() const { return {0, 0, Width(), Height()}; }
  std::span<const uint8_t> Rgba() const { return rgba_; }
  // Changes the size, losing the pixels.
  void Reallocate(int width, int height);

  // Sends the changed pixels to the GPU.
  void Apply();
  Bytes EncodeToPNG() const;

 private:
  void MakeOpaque();
  void CheckArea(const platform::PixelRect& area) const;
  size_t OffsetOf(int x, int y) const;

  platform::TexturePtr gpu_;
  Image::Format format_;
  std::vector<uint8_t> rgba_;
};

}  // namespace fw
