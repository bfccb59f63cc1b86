/*
 * Converts PNG or JPEG bytes to packed RGBA pixels, and such pixels back to PNG, in memory through
 * SDL and SDL_image. Decoding checks the size the header declares before any decoder runs, then
 * picks the loader by content and converts the result to one pixel layout. A failed decode gives
 * nothing, while a failed encode throws.
 */
#include "platform/files/picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <stdexcept>

#include "platform/files/picture_size.h"

namespace platform {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr int kBitsPerPixel = 32;
// Far more than any picture of the game holds. The decoder reserves the pixels that a file
// declares before it reads them, so that a damaged header would have it reserve gigabytes.
constexpr int64_t kMostPixels = int64_t{4096} * 4096;

bool DeclaresAFitSize(std::span<const uint8_t> file) {
  const std::optional<PictureSize> size = DeclaredSize(file);
  // Only the product counts: 8192 by 2048 is exactly the limit and passes.
  return size && size->width * size->height <= kMostPixels;
}

struct FreeSurface {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct CloseStream {
  void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;
using Stream = std::unique_ptr<SDL_RWops, CloseStream>;

Surface Decode(std::span<const uint8_t> file) {
  const Stream stream(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())));
  if (!stream) return nullptr;
  // The probes put the stream back where it was, so the next probe or loader starts at the first
  // byte.
  if (IMG_isPNG(stream.get())) return Surface(IMG_LoadPNG_RW(stream.get()));
  if (IMG_isJPG(stream.get())) return Surface(IMG_LoadJPG_RW(stream.get()));
  return nullptr;
}

// A stream that can only be written, and appends to `bytes`.
SDL_RWops AppendingStream(std::vector<uint8_t>& bytes) {
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &bytes;
  stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    auto& target = *static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1);
    const auto* first = static_cast<const uint8_t*>(data);
    target.insert(target.end(), first, first + size * count);
    // SDL counts items, not bytes: 10 items of 4 bytes append 40 and answer 10.
    return count;
  };
  stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  return stream;
}

}  // namespace

std::optional<Picture> DecodePicture(std::span<const uint8_t> file) {
  if (!DeclaresAFitSize(file)) return std::nullopt;
  const Surface decoded = Decode(file);
  if (!decoded) return std::nullopt;
  const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return std::nullopt;

  Picture picture{rgba->w, rgba->h, {}};
  const size_t rowBytes = static_cast<size_t>(rgba->w) * kBytesPerPixel;
  picture.rgba.reserve(rowBytes * rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    // A row may be padded: at width 3, 12 bytes are copied even if the pitch is 16.
    const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + ptrdiff_t{y} * rgba->pitch;
    picture.rgba.insert(picture.rgba.end(), row, row + rowBytes);
  }
  return picture;
}

std::vector<uint8_t> EncodePng(const Picture& picture) {
  // The surface borrows the pixels, so `rgba` must hold width * height * 4 bytes and outlive it.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint8_t*>(picture.rgba.data()), picture.width, picture.height, kBitsPerPixel,
      picture.width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
  std::vector<uint8_t> file;
  SDL_RWops stream = AppendingStream(file);
  // The 0 keeps SDL_image from closing the stream, which has no close call and lives on the stack.
  if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0)
    throw std::runtime_error(SDL_GetError());
  return file;
}

}  // namespace platform
