#include "framework/media/alpha_kinds.h"

namespace fw {
namespace {

// The alphas (of 255) that the test of visible fragments drops, and the one that is opaque.
constexpr int kLastDroppedAlpha = 2;
constexpr int kFullAlpha = 255;

}  // namespace

AlphaKind KindOfAlpha(int alpha) {
  if (alpha <= kLastDroppedAlpha) return AlphaKind::Dropped;
  if (alpha < kFullAlpha) return AlphaKind::Partial;
  return AlphaKind::Opaque;
}

AlphaKinds::AlphaKinds(int width, const std::vector<uint8_t>& alphas)
    : width_(width), visible_(alphas.size()), opaque_(alphas.size()) {
  for (size_t at = 0; at < alphas.size(); ++at) {
    const AlphaKind kind = KindOfAlpha(alphas[at]);
    visible_[at] = kind != AlphaKind::Dropped;
    opaque_[at] = kind == AlphaKind::Opaque;
  }
}

AlphaKind AlphaKinds::At(int x, int row) const {
  const size_t at = static_cast<size_t>(row) * width_ + x;
  if (opaque_.at(at)) return AlphaKind::Opaque;
  return visible_.at(at) ? AlphaKind::Partial : AlphaKind::Dropped;
}

}  // namespace fw
