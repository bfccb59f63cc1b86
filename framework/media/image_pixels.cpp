// Reading and writing an image's pixels, and its transparency.
#include <algorithm>
#include <limits>

#include "framework/base/hooks.h"
#include "framework/graphics/graphics.h"
#include "framework/media/image.h"
#include "framework/media/texture.h"

namespace fw {
namespace {

constexpr int kRgbMask = 0xFFFFFF;
constexpr int kFullAlpha = 255;

// Images count their rows from the top, and textures from the bottom.
platform::PixelRect TextureArea(const Texture& texture, int x, int y, int width, int height) {
  return {x, texture.Height() - y - height, width, height};
}

int OtherRowOrder(int index, int width, int height) {
  return (height - 1 - index / width) * width + index % width;
}

template <typename T, typename Convert>
Array<T> ReadBlock(const Image& image, const platform::PixelRect& area, Array<T> pixels, int off,
                   Convert convert) {
  const std::vector<Color> native = image.GetNativePixels(area.x, area.y, area.width, area.height);
  const int count = static_cast<int>(native.size());
  if (pixels.IsEmpty() && count > 0) pixels.Resize(off + count);
  for (int i = 0; i < count; ++i)
    pixels[off + i] = convert(native[OtherRowOrder(i, area.width, area.height)]);
  return pixels;
}

template <typename T, typename Convert>
void WriteBlock(Image& image, const platform::PixelRect& area, const Array<T>& pixels, int off,
                Convert convert) {
  if (!image.GetImage()) return;
  std::vector<Color> native;
  for (int i = 0; i < area.width * area.height; ++i)
    native.push_back(convert(pixels[off + OtherRowOrder(i, area.width, area.height)]));
  image.SetNativePixels(area.x, area.y, area.width, area.height, native);
  image.Apply();
}

struct AlphaScan {
  int type = Image::ALPHATYPE_OPAQUE;
  Image::AlphaBounds bounds;
};

// Where nothing has been taken in yet; the first texel taken in sets every edge.
constexpr Rectangle kNoTexels = {std::numeric_limits<int>::max(), std::numeric_limits<int>::max(),
                                 std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};

void TakeIn(Rectangle& box, int x, int y) {
  box.left = std::min(box.left, x);
  box.top = std::min(box.top, y);
  box.right = std::max(box.right, x + 1);
  box.bottom = std::max(box.bottom, y + 1);
}

Rectangle EmptyWhenUntouched(const Rectangle& box) { return box == kNoTexels ? Rectangle{} : box; }

AlphaScan ScanAlpha(std::span<const uint8_t> rgba, int width, bool rowsFromTop) {
  constexpr int kLastClearAlpha = 2;  // below 1%
  constexpr size_t kBytesPerPixel = 4;
  constexpr size_t kAlphaByte = 3;
  const int height = width > 0 ? static_cast<int>(rgba.size() / kBytesPerPixel) / width : 0;
  bool clear = false;
  Rectangle solid = kNoTexels;
  Rectangle translucent = kNoTexels;
  for (size_t pixel = 0; pixel < rgba.size() / kBytesPerPixel; ++pixel) {
    const int alpha = rgba[pixel * kBytesPerPixel + kAlphaByte];
    const int x = static_cast<int>(pixel) % width;
    const int row = static_cast<int>(pixel) / width;
    const int y = rowsFromTop ? row : height - 1 - row;
    if (alpha == kFullAlpha) {
      TakeIn(solid, x, y);
    } else if (alpha > kLastClearAlpha) {
      TakeIn(translucent, x, y);
    } else {
      clear = true;
    }
  }
  const bool opaque = solid != kNoTexels;
  const bool partial = translucent != kNoTexels;
  AlphaScan scan = {.bounds = {EmptyWhenUntouched(solid), EmptyWhenUntouched(translucent)}};
  if (partial) {
    scan.type = opaque ? Image::ALPHATYPE_OPATRANS : Image::ALPHATYPE_TRANSPARENT;
  } else {
    scan.type = clear ? Image::ALPHATYPE_ALPHATEST : Image::ALPHATYPE_OPAQUE;
  }
  return scan;
}

}  // namespace

void Image::EditTexture(const std::function<void(Texture&)>& edit) {
  CallOnUiThread([&] {
    if (Texture* texture = GetTexture2D()) {
      // Where the texels lie is not known again until the next scan.
      alphaBounds_.reset();
      edit(*texture);
      texture->Apply();
    }
  });
}

Color Image::GetPixel(int x, int y) {
  CheckUse();
  const Texture* texture = GetTexture2D();
  if (!texture) return {};
  const int lastRow = texture->Height() - 1;
  return texture->GetPixel(std::clamp(x, 0, texture->Width() - 1),
                           lastRow - std::clamp(y, 0, lastRow));
}

int Image::GetRGBPixel(int x, int y) { return Graphics::ColorToRgb(GetPixel(x, y)); }

int Image::GetARGBPixel(int x, int y) { return Graphics::ColorToArgb(GetPixel(x, y)); }

Color Image::GetPixelBilinear(float x, float y) const {
  const Texture* texture = GetTexture2D();
  if (!texture) return {};
  return texture->SampleBilinear(x / texture->Width(),
                                 (texture->Height() - 1 - y) / texture->Height());
}

int Image::GetRGBPixelBilinear(float x, float y) const {
  return Graphics::ColorToRgb(GetPixelBilinear(x, y));
}

int Image::GetARGBPixelBilinear(float x, float y) const {
  return Graphics::ColorToArgb(GetPixelBilinear(x, y));
}

void Image::SetPixel(int x, int y, const Color& color) {
  EditTexture([&](Texture& texture) { texture.SetPixel(x, texture.Height() - 1 - y, color); });
}

void Image::SetRGBPixel(int x, int y, int color) { SetPixel(x, y, Graphics::RgbToColor(color)); }

void Image::SetARGBPixel(int x, int y, int color) { SetPixel(x, y, Graphics::ArgbToColor(color)); }

Array<Color> Image::GetPixels(int x, int y, int width, int height, Array<Color> pixels,
                              int off) const {
  return ReadBlock(*this, {x, y, width, height}, std::move(pixels), off, std::identity());
}

Array<int> Image::GetARGBPixels(int x, int y, int width, int height, Array<int> pixels,
                                int off) const {
  return ReadBlock(*this, {x, y, width, height}, std::move(pixels), off, Graphics::ColorToArgb);
}

Array<int> Image::GetRGBPixels(int x, int y, int width, int height, Array<int> pixels,
                               int off) const {
  return ReadBlock(*this, {x, y, width, height}, std::move(pixels), off, Graphics::ColorToRgb);
}

void Image::SetPixels(int x, int y, int width, int height, const Array<Color>& pixels, int off) {
  WriteBlock(*this, {x, y, width, height}, pixels, off, std::identity());
}

void Image::SetARGBPixels(int x, int y, int width, int height, const Array<int>& pixels, int off) {
  WriteBlock(*this, {x, y, width, height}, pixels, off, Graphics::ArgbToColor);
}

void Image::SetRGBPixels(int x, int y, int width, int height, const Array<int>& pixels, int off) {
  WriteBlock(*this, {x, y, width, height}, pixels, off, Graphics::RgbToColor);
}

std::vector<Color> Image::GetNativePixels(int x, int y, int width, int height) const {
  return CallOnUiThread([&] {
    const Texture* texture = GetTexture2D();
    return texture ? texture->GetPixels(TextureArea(*texture, x, y, width, height))
                   : std::vector<Color>();
  });
}

void Image::SetNativePixels(int x, int y, int width, int height, std::span<const Color> pixels) {
  CallOnUiThread([&] {
    alphaBounds_.reset();
    if (Texture* texture = GetTexture2D())
      texture->SetPixels(TextureArea(*texture, x, y, width, height), pixels);
  });
}

void Image::Apply() {
  EditTexture([](Texture&) {});
}

void Image::Clear(int color) { EraseColor(color); }

void Image::Clear(int x, int y, int width, int height, int color) {
  EditTexture([&](Texture& texture) {
    texture.Fill(TextureArea(texture, x, y, width, height), Graphics::ArgbToColor(color));
  });
}

void Image::EraseColor(int color) {
  EditTexture(
      [&](Texture& texture) { texture.Fill(texture.Bounds(), Graphics::ArgbToColor(color)); });
}

void Image::EraseColor(int r, int g, int b, int a) {
  EraseColor(Graphics::GetColorOfRGB(r, g, b, a));
}

void Image::SetFilterMode(Filter filter) {
  CallOnUiThread([&] {
    if (image_) image_->SetFilter(filter);
  });
}

void Image::SetWrapMode(bool repeat) {
  CallOnUiThread([&] {
    if (image_) image_->SetRepeat(repeat);
  });
}

void Image::SetAlpha(int alpha) {
  if (alpha == alpha_) return;
  EditTexture([&](Texture& texture) {
    alpha_ = alpha;
    std::vector<Color> pixels = texture.GetPixels(texture.Bounds());
    for (Color& pixel : pixels) pixel.a = static_cast<float>(alpha) / kFullAlpha;
    texture.SetPixels(texture.Bounds(), pixels);
    if (alpha >= kFullAlpha) {
      alphaType_ = ALPHATYPE_UNKNOWN;
    } else if (alphaType_ == ALPHATYPE_OPAQUE || alphaType_ == ALPHATYPE_ALPHATEST) {
      alphaType_ = ALPHATYPE_TRANSPARENT;
    }
  });
}

void Image::SetAlphaType(int type) {
  alphaType_ = type;
  alphaBounds_.reset();
}

int Image::GetAlphaType() {
  if (alpha_ == 0) return ALPHATYPE_ALPHATEST;
  if (alpha_ < kFullAlpha) return ALPHATYPE_TRANSPARENT;
  if (alphaType_ != ALPHATYPE_UNKNOWN) return alphaType_;
  return CallOnUiThread([this] {
    // Not remembered without a texture: the picture may yet turn out to have clear pixels.
    const Texture* texture = GetTexture2D();
    if (!texture) return ALPHATYPE_OPAQUE;
    texture->ReadPixelBytes([&](std::span<const uint8_t> bytes, bool rowsFromTop) {
      const AlphaScan scan = ScanAlpha(bytes, texture->Width(), rowsFromTop);
      alphaType_ = scan.type;
      alphaBounds_ = scan.bounds;
    });
    return alphaType_;
  });
}

void Image::SetTransparentEnabled(bool enabled) {
  const Texture* texture = GetTexture2D();
  if (!texture) return;
  const auto [width, height] = Size();
  Array<int> pixels = GetARGBPixels(0, 0, width, height);
  if (IsAlphaFormat(texture->GetFormat()) != enabled) {
    SetTexture(std::make_shared<Texture>(width, height, enabled ? Format::ARGB32 : Format::RGB24,
                                         texture->GetFilter()));
  }
  for (int& pixel : pixels) {
    if (((pixel ^ transparentColor_) & kRgbMask) == 0) pixel &= kRgbMask;
  }
  SetARGBPixels(0, 0, width, height, pixels);
  if (!enabled) {
    alphaType_ = ALPHATYPE_OPAQUE;
  } else if (alphaType_ == ALPHATYPE_OPAQUE) {
    alphaType_ = ALPHATYPE_ALPHATEST;
  }
}

}  // namespace fw
