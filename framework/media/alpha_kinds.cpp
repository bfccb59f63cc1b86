/*
 * Sorts texels into three kinds by their alpha and keeps the answer in two bit arrays, one for
 * visible and one for opaque. The constructor fills both in a single pass over the pixels, and
 * lookups then need just the arrays.
 */
#include "framework/media/alpha_kinds.h"

#include <span>

namespace fw {
namespace {

// The alphas (of 255) that the test of visible fragments drops, and the one that is opaque.
constexpr int kLastDroppedAlpha = 2;
constexpr int kFullAlpha = 255;
constexpr size_t kBytesPerTexel = 4;
constexpr size_t kAlphaByte = 3;

}  // namespace

AlphaKind KindOfAlpha(int alpha) {
  if (alpha <= kLastDroppedAlpha) return AlphaKind::Dropped;
  if (alpha < kFullAlpha) return AlphaKind::Partial;
  return AlphaKind::Opaque;
}

AlphaKinds::AlphaKinds(const platform::Picture& picture)
    : width_(picture.width),
      visible_(static_cast<size_t>(picture.width) * picture.height),
      opaque_(visible_.size()) {
  const std::span<const uint8_t> rgba = picture.rgba;
  for (int fromTop = 0; fromTop < picture.height; ++fromTop) {
    // Turns the rows over: in a picture 4 high, the top row is stored as row 3.
    const size_t rowStart = static_cast<size_t>(picture.height - 1 - fromTop) * width_;
    const std::span<const uint8_t> row =
        rgba.subspan(static_cast<size_t>(fromTop) * width_ * kBytesPerTexel,
                     static_cast<size_t>(width_) * kBytesPerTexel);
    for (int x = 0; x < width_; ++x) {
      const AlphaKind kind = KindOfAlpha(row[x * kBytesPerTexel + kAlphaByte]);
      visible_[rowStart + x] = kind != AlphaKind::Dropped;
      opaque_[rowStart + x] = kind == AlphaKind::Opaque;
    }
  }
}

AlphaKind AlphaKinds::At(int x, int row) const {
  const size_t at = static_cast<size_t>(row) * width_ + x;
  // Opaque is asked first because an opaque texel has both bits set. `at` throws beyond the
  // arrays, as for a default-made object.
  if (opaque_.at(at)) return AlphaKind::Opaque;
  return visible_.at(at) ? AlphaKind::Partial : AlphaKind::Dropped;
}

}  // namespace fw
