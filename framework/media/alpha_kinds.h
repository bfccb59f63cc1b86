#pragma once

#include <cstdint>
#include <vector>

namespace fw {

// How a draw sees a texel by its alpha: dropped by the test of visible fragments, partly
// see-through, or wholly opaque.
enum class AlphaKind : uint8_t { Dropped, Partial, Opaque };

AlphaKind KindOfAlpha(int alpha);

// The kind of every texel of a picture, in two bits a texel: an eighth of its pixels' bytes,
// so that a texture that let its picture go can keep them and tell what any area of it covers
// without the picture being decoded again.
class AlphaKinds {
 public:
  AlphaKinds() = default;
  // `alphas` has a byte for each texel of `width` a row, rows in any order that `At` then uses.
  AlphaKinds(int width, const std::vector<uint8_t>& alphas);

  AlphaKind At(int x, int row) const;

 private:
  int width_ = 0;
  std::vector<bool> visible_;  // not dropped
  std::vector<bool> opaque_;
};

}  // namespace fw
