// What can be read from, and patched into, an encoded picture file.
#include <algorithm>
#include <string_view>

#include "framework/base/config.h"
#include "framework/base/jsystem.h"
#include "framework/base/log.h"
#include "framework/media/image.h"
#include "framework/media/texture.h"

namespace fw {
namespace {

constexpr int kPngSizeOffset = 16;
constexpr int kPngColourTypeOffset = 25;
enum PngColourType : int { kGrey = 0, kTrueColour = 2, kIndexed = 3 };

constexpr int kGifSizeOffset = 6;
constexpr int kGifFlagsOffset = 10;
constexpr int kGifHeaderSize = 13;
constexpr int kGifExtension = 0x21;
constexpr int kGifImageDescriptor = 0x2C;
constexpr int kGifDescriptorSize = 10;
constexpr int kBytesPerPaletteEntry = 3;

constexpr int kJpegBaselineFrame = 0xFFC0;
constexpr int kJpegProgressiveFrame = 0xFFC2;

bool StartsWith(const Bytes& data, std::string_view magic) {
  return std::string_view(reinterpret_cast<const char*>(data.data()), data.size())
      .starts_with(magic);
}

bool IsGif(const Bytes& data) { return StartsWith(data, "GIF"); }
bool IsPng(const Bytes& data) { return StartsWith(data, "\x89PNG\r\n\x1A\n"); }
bool IsJpeg(const Bytes& data) { return StartsWith(data, "\xFF\xD8"); }

int LittleEndian16(const Bytes& data, int at) { return data[at] | data[at + 1] << 8; }
int BigEndian16(const Bytes& data, int at) { return data[at] << 8 | data[at + 1]; }
int BigEndian32(const Bytes& data, int at) {
  return BigEndian16(data, at) << 16 | BigEndian16(data, at + 2);
}

// Each segment is a marker and a length; a frame's goes on with precision, height and width.
Image::AreaSize JpegSize(const Bytes& data) {
  int at = 2;
  while (BigEndian16(data, at) != kJpegBaselineFrame &&
         BigEndian16(data, at) != kJpegProgressiveFrame) {
    at += 2 + BigEndian16(data, at + 2);
  }
  return {BigEndian16(data, at + 7), BigEndian16(data, at + 5)};
}

// The table that a descriptor's flag byte announces.
std::optional<Image::PaletteInfo> GifColourTable(int flags, int offset) {
  if ((flags & 0x80) == 0) return std::nullopt;
  return Image::PaletteInfo{offset, 2 << (flags & 7)};
}

}  // namespace

String Image::GetFileFormat(const Bytes& data) {
  if (IsGif(data)) return "gif";
  if (IsPng(data)) return "png";
  if (IsJpeg(data)) return "jpg";
  return {};
}

int Image::GetAlphaType(const Bytes& data) {
  if (IsGif(data)) return ALPHATYPE_ALPHATEST;
  if (IsJpeg(data)) return ALPHATYPE_OPAQUE;
  if (!IsPng(data)) return ALPHATYPE_UNKNOWN;
  switch (data[kPngColourTypeOffset]) {
    case kGrey:
    case kTrueColour:
      return ALPHATYPE_OPAQUE;
    case kIndexed:
      return ALPHATYPE_ALPHATEST;
    default:
      return ALPHATYPE_UNKNOWN;
  }
}

Image::AreaSize Image::GetAreaSize(const Bytes& data) {
  if (IsGif(data))
    return {LittleEndian16(data, kGifSizeOffset), LittleEndian16(data, kGifSizeOffset + 2)};
  if (IsPng(data))
    return {BigEndian32(data, kPngSizeOffset), BigEndian32(data, kPngSizeOffset + 4)};
  if (IsJpeg(data)) return JpegSize(data);
  return {};
}

TexturePtr Image::DecodeByteArray(const Bytes& data, Format format, Filter filter) {
  if (auto picture = platform::DecodePicture(data))
    return TextureOf(std::make_shared<const platform::Picture>(std::move(*picture)), format,
                     filter);
  Log::Info("Image: the picture cannot be decoded");
  return std::make_shared<Texture>(1, 1, ResolvedFormat(format), ResolvedFilter(filter));
}

Image::Format Image::ResolvedFormat(Format format) {
  return format == Format::Default ? DEFAULT_FORMAT : format;
}

Image::Filter Image::ResolvedFilter(Filter filter) {
  return filter == Filter::Default ? DEFAULT_FILTER : filter;
}

TexturePtr Image::TextureOf(std::shared_ptr<const platform::Picture> picture, Format format,
                            Filter filter, PictureSource pictureAgain,
                            std::shared_ptr<platform::Texture> storage) {
  return std::make_shared<Texture>(std::move(picture), ResolvedFormat(format),
                                   ResolvedFilter(filter), std::move(pictureAgain),
                                   std::move(storage));
}

std::optional<Image::PaletteInfo> Image::GetPaletteInfo(const Bytes& gif) {
  if (IsPng(gif) && Config::DEBUG) Log::Info("getPaletteInfo:PNGは対応していません");
  if (!IsGif(gif)) return std::nullopt;
  if (const auto global = GifColourTable(gif[kGifFlagsOffset], kGifHeaderSize)) return global;

  int at = kGifHeaderSize;
  while (at < gif.Length() && gif[at] == kGifExtension) {
    at += 3 + gif[at + 2];
    if (gif[at] == 0) ++at;
  }
  if (at >= gif.Length() || gif[at] != kGifImageDescriptor) return std::nullopt;
  return GifColourTable(gif[at + kGifDescriptorSize - 1], at + kGifDescriptorSize);
}

void Image::OverwritePaletteData(Bytes& image, const Bytes& palette) {
  OverwritePaletteData(image, palette, 0, 0, palette.Length() / kBytesPerPaletteEntry);
}

void Image::OverwritePaletteData(Bytes& image, const Bytes& palette, int imageOffset,
                                 int paletteOffset, int colors) {
  const std::optional<PaletteInfo> table = GetPaletteInfo(image);
  if (!table) return;
  colors = std::min({colors, palette.Length() / kBytesPerPaletteEntry - paletteOffset,
                     table->colors - imageOffset});
  JSystem::Arraycopy(palette, paletteOffset * kBytesPerPaletteEntry, image,
                     table->offset + imageOffset * kBytesPerPaletteEntry,
                     colors * kBytesPerPaletteEntry);
}

bool Image::IsAlphaFormat(Format format) {
  return format != Format::RGB24 && format != Format::RGB565;
}

Image::Format Image::GetRenderTextureFormat(Format format) {
  return format == Format::ARGB4444 || format == Format::RGB565 ? format : Format::ARGB32;
}

}  // namespace fw
