// Which texels of a texture are wholly opaque, as its uploads left them, so that a draw that
// samples only such texels is known to pass any alpha test that keeps opaque pixels; and which may
// be translucent, neither wholly opaque nor wholly clear, as every texel is until it is uploaded.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

struct PixelRect;

class OpaqueTexels {
 public:
  // Notes the texels of an upload into a texture of this size: bytes R, G, B, A, lowest row first,
  // with `area`'s y counted from the bottom row.
  void Note(const PixelRect& area, std::span<const uint8_t> rgba, int width, int height);
  // False for a texel outside the texture, or one that no upload has made opaque.
  bool IsOpaque(int x, int y) const;
  // Whether a texel of `area` (y from the bottom) may be translucent; true for one outside the
  // texture.
  bool MayBeTranslucent(const PixelRect& area) const;

 private:
  void Set(int x, int y, bool opaque, bool translucent);

  int width_ = 0;
  int height_ = 0;
  // A bit per texel each, row by row from the bottom; empty until noted.
  std::vector<uint64_t> bits_;
  std::vector<uint64_t> translucent_;
};

}  // namespace platform
