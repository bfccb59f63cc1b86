#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "framework/media/alpha_kinds.h"
#include "framework/media/image.h"
#include "platform/files/picture.h"
#include "platform/gpu/gpu.h"

namespace fw {

// A GPU texture together with a copy of its pixels, which the GPU cannot give back. Rows count from
// the BOTTOM. Formats without alpha keep every pixel opaque. UI thread only.
//
// A texture made from a decoded picture reads that picture's pixels, which the recent pictures
// may share, and makes a copy of its own only when its pixels are first changed. Given where to
// find the picture again, it lets the picture go once it is uploaded, so that the pixels of a
// picture that is only drawn live on the GPU alone.
class Texture {
 public:
  using PicturePtr = std::shared_ptr<const platform::Picture>;
  using PictureSource = Image::PictureSource;

  // Transparent black, or black in a format without alpha.
  Texture(int width, int height, Image::Format format, Image::Filter filter);
  // `storage` is where the GPU keeps the pixels, such as a rectangle of a page; null makes a
  // texture of the picture's size.
  Texture(PicturePtr picture, Image::Format format, Image::Filter filter,
          PictureSource source = nullptr, platform::TexturePtr storage = nullptr);
  // Wraps a render target, which has no copy of its pixels.
  explicit Texture(platform::TexturePtr renderTarget, Image::Format format = Image::Format::ARGB32);
  // Wraps a page that pictures share, whose pixels only the pictures themselves can give.
  static TexturePtr OfPage(platform::TexturePtr page);

  // What to draw with.
  const platform::TexturePtr& Gpu() const { return gpu_; }
  int Width() const { return gpu_->Width(); }
  int Height() const { return gpu_->Height(); }
  bool IsRenderTarget() const { return gpu_->IsRenderTarget(); }
  // Whether its pixels can be read here: not those of a render target or of a page.
  bool PixelsReadable() const { return !IsRenderTarget() && !isPage_; }
  Image::Format GetFormat() const { return format_; }
  Image::Filter GetFilter() const;
  void SetFilter(Image::Filter filter);
  void SetRepeat(bool repeat);

  // Whether the pixels are held in memory, rather than only by the GPU until they are asked for.
  bool HoldsPixels() const { return !letGo_; }
  // Whether the pixels are still those of the picture that the texture was made from.
  bool ShowsItsPicture() const { return letGo_ || shared_ != nullptr; }

  // Coordinates outside the texture follow its wrap mode. A picture let go is taken back and kept
  // by a read of single pixels, which tend to be read again; a block read only borrows it.
  Color GetPixel(int x, int y) const;
  Color SampleBilinear(float u, float v) const;
  // Ignored outside the texture.
  void SetPixel(int x, int y, const Color& color);
  // Blocks throw when they leave the texture.
  std::vector<Color> GetPixels(const platform::PixelRect& area) const;
  void SetPixels(const platform::PixelRect& area, std::span<const Color> pixels);
  void Fill(const platform::PixelRect& area, const Color& color);
  platform::PixelRect Bounds() const { return {0, 0, Width(), Height()}; }
  // Rows from the bottom. A texture that shares a picture makes its own copy here.
  std::span<const uint8_t> Rgba() { return OwnPixels(); }
  // Each pixel's bytes, and whether their rows run from the top or from the bottom.
  void ReadPixelBytes(
      const std::function<void(std::span<const uint8_t>, bool rowsFromTop)>& read) const;
  // The kinds of its texels' alphas, rows from the bottom, for a texture that let its picture go
  // or kept them when it did: worked out from the picture once and kept while the pixels are the
  // picture's, so that it need not be decoded again for them. Null otherwise, as the pixels are
  // at hand then.
  const AlphaKinds* KeptAlphaKinds() const;
  // Changes the size, losing the pixels.
  void Reallocate(int width, int height);

  // Sends the changed pixels to the GPU.
  void Apply();
  // A picture on a page that is to be sampled otherwise than its page is takes a texture of its
  // own.
  void LeavePage();
  Bytes EncodeToPNG() const;

 private:
  void MakeOpaque();
  void CheckArea(const platform::PixelRect& area) const;
  size_t OffsetOf(int x, int y) const;
  const uint8_t* PixelAt(int x, int y) const;
  std::vector<uint8_t>& OwnPixels();
  void UploadShared();
  void LetPictureGo() const;
  void TakePictureBack() const;
  // Takes a picture that was let go back for the length of a call, and lets it go again after.
  template <typename Read>
  auto BorrowingPicture(Read read) const;

  platform::TexturePtr gpu_;
  Image::Format format_;
  PictureSource source_;
  // Rows from the top; null once the texture has its own copy, or while it is let go.
  mutable PicturePtr shared_;
  mutable bool letGo_ = false;  // uploaded and let go: only the GPU has the pixels
  bool isPage_ = false;
  std::vector<uint8_t> rgba_;                     // the texture's own copy, rows from the bottom
  mutable std::optional<AlphaKinds> alphaKinds_;  // of the picture, once asked for
};

}  // namespace fw
