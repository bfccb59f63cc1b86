/*
 * Packs one flag per texel into 64-bit words, set by uploads and read by lookups. Both find the
 * bit from the noted width, so a new size starts again with all flags clear.
 */
#include "platform/engine/opaque_texels.h"

#include <algorithm>

#include "platform/engine/gl_written_area.h"

namespace platform {
namespace {

constexpr int kBitsPerWord = 64;
constexpr int kBytesPerTexel = 4;
constexpr int kAlphaByte = 3;
constexpr uint8_t kOpaqueAlpha = 255;

size_t WordsFor(int width, int height) {
  const size_t texels = size_t(std::max(width, 0)) * size_t(std::max(height, 0));
  // Rounds up, so 65 texels take two words; a negative size counts as none.
  return (texels + kBitsPerWord - 1) / kBitsPerWord;
}

}  // namespace

void OpaqueTexels::Note(const PixelRect& area, std::span<const uint8_t> rgba, int width,
                        int height) {
  if (bits_.empty() || width != width_ || height != height_) {
    width_ = width;
    height_ = height;
    bits_.assign(WordsFor(width, height), 0);
  }
  const PixelRect inside = Intersection(area, {0, 0, width, height});
  for (int y = inside.y; y < inside.y + inside.height; ++y) {
    // The bytes are laid out by the whole area, clipped or not: with `area.x` at -2, texel 0 is
    // the third of its row.
    const size_t row = size_t(y - area.y) * size_t(area.width);
    for (int x = inside.x; x < inside.x + inside.width; ++x) {
      const size_t alpha = (row + size_t(x - area.x)) * kBytesPerTexel + kAlphaByte;
      // A texel whose bytes are missing counts as not opaque.
      Set(x, y, alpha < rgba.size() && rgba[alpha] == kOpaqueAlpha);
    }
  }
}

bool OpaqueTexels::IsOpaque(int x, int y) const {
  if (bits_.empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return false;
  const size_t texel = size_t(y) * size_t(width_) + size_t(x);
  return (bits_[texel / kBitsPerWord] >> (texel % kBitsPerWord)) & 1;
}

void OpaqueTexels::Set(int x, int y, bool opaque) {
  // At width 10, texel (3, 7) is number 73: bit 9 of word 1.
  const size_t texel = size_t(y) * size_t(width_) + size_t(x);
  const uint64_t bit = uint64_t{1} << (texel % kBitsPerWord);
  uint64_t& word = bits_[texel / kBitsPerWord];
  word = opaque ? word | bit : word & ~bit;
}

}  // namespace platform
