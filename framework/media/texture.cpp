/*
 * Keeps a GPU texture and the pixels behind it, which are in one of three states: a copy of its
 * own in rgba_, a shared picture, or a picture let go that source_ can bring back. Reads bring a
 * let go picture back first, and writes go through OwnPixels, which turns a shared picture into an
 * own copy for good. Pixel changes stay in memory until Apply uploads them. Own rows run from the
 * bottom and a picture's from the top, so each path between the two turns them over.
 */
#include "framework/media/texture.h"

#include <algorithm>
#include <cmath>

#include "framework/base/errors.h"
#include "framework/base/scope_exit.h"
#include "framework/graphics/graphics.h"
#include "platform/gpu/page_area.h"

namespace fw {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr int kAlphaByte = 3;
constexpr uint8_t kOpaque = 255;

std::vector<uint8_t> FlippedRows(std::span<const uint8_t> rgba, int width) {
  const size_t rowBytes = static_cast<size_t>(width) * kBytesPerPixel;
  std::vector<uint8_t> flipped;
  flipped.reserve(rgba.size());
  // Copies from the last row to the first. The size must be a whole number of rows, as an unsigned
  // end would wrap around instead of reaching 0.
  for (size_t end = rgba.size(); end > 0; end -= rowBytes) {
    flipped.insert(flipped.end(), rgba.begin() + (end - rowBytes), rgba.begin() + end);
  }
  return flipped;
}

int Wrap(int position, int size, platform::TextureWrap wrap) {
  // The remainder of a negative number is negative, hence the second step: for size 4, position -1
  // gives -1 + 4 = 3. Clamping gives 0 instead.
  if (wrap == platform::TextureWrap::Repeat) return (position % size + size) % size;
  return std::clamp(position, 0, size - 1);
}

platform::TexturePtr CreateGpuTexture(int width, int height) {
  platform::Gpu& gpu = platform::GetGpu();
  // Checked before the GPU is asked for anything, so a bad size leaves nothing behind.
  if (std::min(width, height) < 1 || std::max(width, height) > gpu.MaxTextureSize()) {
    throw ArgumentException(String("Bad texture size ") + width + "x" + height);
  }
  return gpu.CreateTexture(width, height);
}

}  // namespace

// gpu_ has to be the first member set, since OffsetOf reads the width from it to size rgba_. The
// bytes start at zero, which is already transparent black; only formats without alpha need a
// change and an upload.
Texture::Texture(int width, int height, Image::Format format, Image::Filter filter)
    : gpu_(CreateGpuTexture(width, height)), format_(format), rgba_(OffsetOf(0, height)) {
  SetFilter(filter);
  if (Image::IsAlphaFormat(format_)) return;
  MakeOpaque();
  Apply();
}

Texture::Texture(PicturePtr picture, Image::Format format, Image::Filter filter,
                 PictureSource source, platform::TexturePtr storage)
    : gpu_(storage ? std::move(storage) : CreateGpuTexture(picture->width, picture->height)),
      format_(format),
      source_(std::move(source)),
      shared_(std::move(picture)) {
  SetFilter(filter);
  // This makes an own copy, so a texture without alpha holds its pixels from the start and never
  // lets them go.
  if (!Image::IsAlphaFormat(format_)) MakeOpaque();
  Apply();
}

Texture::Texture(platform::TexturePtr renderTarget, Image::Format format)
    : gpu_(std::move(renderTarget)), format_(format) {}

TexturePtr Texture::OfPage(platform::TexturePtr page) {
  auto wrapper = std::make_shared<Texture>(std::move(page));
  wrapper->isPage_ = true;
  return wrapper;
}

void Texture::LeavePage() {
  if (!dynamic_cast<const platform::PageArea*>(gpu_.get())) return;
  // The size is still read from the old area, which is replaced only afterwards. Apply then fills
  // the new texture.
  gpu_ = CreateGpuTexture(Width(), Height());
  Apply();
}

void Texture::MakeOpaque() {
  std::vector<uint8_t>& rgba = OwnPixels();
  // Touches bytes 3, 7, 11 and so on, the alpha of each pixel.
  for (size_t i = kAlphaByte; i < rgba.size(); i += kBytesPerPixel) rgba[i] = kOpaque;
}

std::vector<uint8_t>& Texture::OwnPixels() {
  // The order matters: a let go picture must be back before it can be copied, and the copy made
  // before shared_ is dropped. The kept alpha kinds go because the caller may change the pixels.
  TakePictureBack();
  alphaKinds_.reset();
  if (shared_) rgba_ = FlippedRows(shared_->rgba, Width());
  shared_.reset();
  return rgba_;
}

// Only a picture that can be found again is let go.
void Texture::LetPictureGo() const {
  // An own copy is never dropped here, as shared_ is null once there is one.
  if (!source_ || !shared_) return;
  shared_.reset();
  letGo_ = true;
}

void Texture::TakePictureBack() const {
  if (!letGo_) return;
  PicturePtr picture = source_();
  // A picture of another size would break every offset. letGo_ is still set when this throws, so a
  // later call tries again.
  if (!picture || picture->width != Width() || picture->height != Height()) {
    throw InvalidOperationException("the picture of a texture cannot be read again");
  }
  shared_ = std::move(picture);
  letGo_ = false;
}

template <typename Read>
auto Texture::BorrowingPicture(Read read) const {
  // A picture that was held before the call stays held after it. The guard also runs when the
  // reading throws.
  const bool wasLetGo = letGo_;
  TakePictureBack();
  const ScopeExit letGoAgain([&] {
    if (wasLetGo) LetPictureGo();
  });
  return read();
}

Image::Filter Texture::GetFilter() const {
  return gpu_->Filter() == platform::TextureFilter::Linear ? Image::Filter::Bilinear
                                                           : Image::Filter::Point;
}

void Texture::SetFilter(Image::Filter filter) {
  const bool smooth = filter == Image::Filter::Bilinear || filter == Image::Filter::Trilinear;
  // Before the filter is set, so that it lands on the new texture and not on the shared page.
  if (smooth) LeavePage();
  gpu_->SetFilter(smooth ? platform::TextureFilter::Linear : platform::TextureFilter::Nearest);
}

void Texture::SetRepeat(bool repeat) {
  if (repeat) LeavePage();
  gpu_->SetWrap(repeat ? platform::TextureWrap::Repeat : platform::TextureWrap::Clamp);
}

size_t Texture::OffsetOf(int x, int y) const {
  // For a width of 10, pixel (3, 2) starts at (2 * 10 + 3) * 4 = 92. The cast keeps large textures
  // from overflowing an int.
  return (static_cast<size_t>(y) * Width() + x) * kBytesPerPixel;
}

// A shared picture's rows run from the top.
const uint8_t* Texture::PixelAt(int x, int y) const {
  TakePictureBack();
  // In a picture 4 high, y 0 is its row 3.
  if (shared_) return &shared_->rgba.at(OffsetOf(x, Height() - 1 - y));
  return &rgba_.at(OffsetOf(x, y));
}

Color Texture::GetPixel(int x, int y) const {
  const uint8_t* pixel = PixelAt(Wrap(x, Width(), gpu_->Wrap()), Wrap(y, Height(), gpu_->Wrap()));
  return Graphics::ArgbToColor(Graphics::GetColorOfRGB(pixel[0], pixel[1], pixel[2], pixel[3]));
}

// Whole multiples of 1 / size fall on a pixel, not between two.
Color Texture::SampleBilinear(float u, float v) const {
  // For a width of 4, u 0.25 gives x 1, which is pixel 1 alone, and u 0.375 gives 1.5, half of
  // pixel 1 and half of pixel 2. Neighbours past the edge follow the wrap mode.
  const float x = u * Width();
  const float y = v * Height();
  const int left = ToInt(std::floor(x));
  const int bottom = ToInt(std::floor(y));
  const auto row = [&](int at) {
    return Image::ColorLerpUnclamped(GetPixel(left, at), GetPixel(left + 1, at), x - left);
  };
  return Image::ColorLerpUnclamped(row(bottom), row(bottom + 1), y - bottom);
}

void Texture::SetPixel(int x, int y, const Color& color) {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
  const Graphics::ARGB bytes = Graphics::GetColorElements(Graphics::ColorToArgb(color));
  uint8_t* pixel = &OwnPixels().at(OffsetOf(x, y));
  pixel[0] = bytes.R;
  pixel[1] = bytes.G;
  pixel[2] = bytes.B;
  // Keeps a format without alpha opaque whatever the colour says.
  pixel[kAlphaByte] = Image::IsAlphaFormat(format_) ? bytes.A : kOpaque;
}

void Texture::CheckArea(const platform::PixelRect& area) const {
  // Negative values are ruled out first, and comparing with what is left of the texture avoids a
  // sum that could overflow. Empty areas pass.
  if (std::min({area.x, area.y, area.width, area.height}) < 0 || area.width > Width() - area.x ||
      area.height > Height() - area.y) {
    throw ArgumentOutOfRangeException("The block leaves the texture.");
  }
}

std::vector<Color> Texture::GetPixels(const platform::PixelRect& area) const {
  CheckArea(area);
  // Borrowed once for the whole block, so GetPixel finds the picture in place and does not decode
  // or keep it.
  return BorrowingPicture([&] {
    std::vector<Color> pixels;
    pixels.reserve(static_cast<size_t>(area.width) * area.height);
    for (int y = 0; y < area.height; ++y) {
      for (int x = 0; x < area.width; ++x) pixels.push_back(GetPixel(area.x + x, area.y + y));
    }
    return pixels;
  });
}

void Texture::ReadPixelBytes(
    const std::function<void(std::span<const uint8_t>, bool rowsFromTop)>& read) const {
  // The bytes may be gone once the call returns, so the reader must not keep the span.
  BorrowingPicture([&] {
    if (shared_) {
      read(shared_->rgba, true);
    } else {
      read(rgba_, false);
    }
  });
}

// Worked out only when the picture has to be taken back, where a whole reading of it costs far
// less than decoding it again for the next area.
const AlphaKinds* Texture::KeptAlphaKinds() const {
  if (!letGo_ && !alphaKinds_) return nullptr;
  // Inside the borrowing shared_ is set, as this is reached only with a picture let go. The result
  // lasts until OwnPixels resets it.
  if (!alphaKinds_) alphaKinds_ = BorrowingPicture([&] { return AlphaKinds(*shared_); });
  return &*alphaKinds_;
}

void Texture::SetPixels(const platform::PixelRect& area, std::span<const Color> pixels) {
  CheckArea(area);
  // Multiplied in 64 bits against overflow. Both checks come before the first write; pixels beyond
  // the block's count are ignored.
  if (std::ssize(pixels) < int64_t{area.width} * area.height)
    throw ArgumentException("Too few pixels for the block.");
  auto next = pixels.begin();
  for (int y = 0; y < area.height; ++y) {
    for (int x = 0; x < area.width; ++x) SetPixel(area.x + x, area.y + y, *next++);
  }
}

void Texture::Fill(const platform::PixelRect& area, const Color& color) {
  // Cut to the texture instead of throwing: x -2 with width 5 fills columns 0 to 2.
  const int left = std::max(area.x, 0);
  const int right = std::min(area.x + area.width, Width());
  const int bottom = std::max(area.y, 0);
  const int top = std::min(area.y + area.height, Height());
  if (left >= right || bottom >= top) return;

  // Lets SetPixel convert the colour and apply the alpha rule once; its four bytes are then copied
  // over the rest.
  SetPixel(left, bottom, color);
  std::array<uint8_t, kBytesPerPixel> bytes;
  std::vector<uint8_t>& rgba = OwnPixels();
  std::copy_n(&rgba[OffsetOf(left, bottom)], kBytesPerPixel, bytes.data());
  for (int y = bottom; y < top; ++y) {
    uint8_t* pixel = &rgba[OffsetOf(left, y)];
    // copy_n returns the place after the bytes written, which is the next pixel.
    for (int x = left; x < right; ++x) pixel = std::copy_n(bytes.data(), kBytesPerPixel, pixel);
  }
}

void Texture::Reallocate(int width, int height) {
  Texture resized(width, height, format_, GetFilter());
  // The wrap mode is not a constructor argument and would be lost with the old gpu_. The picture
  // and its source are dropped as well.
  resized.gpu_->SetWrap(gpu_->Wrap());
  *this = std::move(resized);
}

// A picture that was let go is sent again as it was, for an upload makes the GPU's colour new.
void Texture::Apply() {
  // Without this a let go texture would upload its empty rgba_.
  TakePictureBack();
  if (shared_) {
    UploadShared();
    LetPictureGo();
  } else {
    gpu_->Upload(rgba_);
  }
}

// A row at a time, each to its place counted from the bottom, so that no flipped copy is made.
void Texture::UploadShared() {
  const size_t rowBytes = OffsetOf(0, 1);
  const std::span<const uint8_t> rows = shared_->rgba;
  // With a height of 4, the picture's row 0 goes to row 3 of the texture.
  for (int top = 0; top < Height(); ++top) {
    const platform::PixelRect row = {0, Height() - 1 - top, Width(), 1};
    gpu_->Upload(row, rows.subspan(top * rowBytes, rowBytes));
  }
}

Bytes Texture::EncodeToPNG() const {
  return BorrowingPicture([&] {
    if (shared_) return Bytes(platform::EncodePng(*shared_));
    // PNG rows run from the top, so the own copy is turned over, while a shared picture goes in as
    // it is.
    return Bytes(platform::EncodePng({Width(), Height(), FlippedRows(rgba_, Width())}));
  });
}

}  // namespace fw
