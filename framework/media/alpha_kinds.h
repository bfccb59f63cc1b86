#pragma once

#include <cstdint>
#include <vector>

#include "platform/files/picture.h"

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
  // Of a picture's pixels, whose rows run from the top.
  explicit AlphaKinds(const platform::Picture& picture);

  // Rows from the bottom, as a texture counts them.
  AlphaKind At(int x, int row) const;

 private:
  int width_ = 0;
  std::vector<bool> visible_;  // not dropped
  std::vector<bool> opaque_;
};

}  // namespace fw
