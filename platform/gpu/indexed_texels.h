// The texels of a picture of few colours, as pixel art is: a byte a texel, the index of its colour
// in a palette of at most 256, so that the compositor's copy of a shop's picture takes a quarter
// of what its whole texels would. Draws read the indices and look each colour up.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/gpu/pixel_rect.h"

namespace platform {

class IndexedTexels {
 public:
  static constexpr size_t kMostColors = 256;
  static constexpr size_t kTexelBytes = 4;  // of a colour: R, G, B, A

  // Every texel clear, as a new texture is.
  IndexedTexels(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Replaces the texels of `area` with `rgba`, rows of its width from the bottom; what lies beyond
  // the texture is left out. False, with nothing changed, where the texture would then hold more
  // colours than a palette can.
  bool Write(const PixelRect& area, std::span<const uint8_t> rgba);
  // The indices, rows from the bottom, and the colours that they name, 4 bytes each.
  const uint8_t* Indices() const { return indices_.data(); }
  const uint8_t* Palette() const { return palette_.data(); }
  // The texels of `area`, which lies within the texture, as whole colours.
  void Expand(const PixelRect& area, std::span<uint8_t> rgba) const;
  std::vector<uint8_t> Expanded() const;
  size_t HeldBytes() const { return indices_.capacity() + palette_.capacity(); }

 private:
  // The index of each texel of `rgba` that lies within the texture, in the order of `inside`'s
  // rows, adding the colours that the palette lacks to `palette`. False where they are too many.
  bool IndexOf(const PixelRect& area, std::span<const uint8_t> rgba, const PixelRect& inside,
               std::vector<uint8_t>& palette, std::vector<uint8_t>& indices) const;

  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> indices_;
  std::vector<uint8_t> palette_;  // the first colour is clear black
};

}  // namespace platform
