#include "platform/gpu/gl/gl_quad_cut.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/gpu/placed_geometry.h"

namespace platform {
namespace {

constexpr size_t kQuadCorners = 4;
// In texels. Where a pixel's texture coordinate lies nearer than this to the edge between two
// texels, the rounding of the GPU's interpolation may take either, and a quad drawn from other
// corners may take the other one. A software renderer was seen to stray by up to an eighth of a
// texel in large quads; a picture drawn at its own size lies half a texel from every edge.
constexpr double kTieMargin = 1.0 / 4;
constexpr float kHalfPixel = 0.5f;

// The placed sides of an upright quad, and at which of them each corner lies.
struct UprightSides {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
  std::array<bool, kQuadCorners> onRight = {};
  std::array<bool, kQuadCorners> onTop = {};
};

// None where the corners, taken round as (0 1 2) and (0 2 3), are not those of an upright
// rectangle with corners 0 and 2 opposite.
std::optional<UprightSides> SidesOf(const std::array<Vertex, kQuadCorners>& corners,
                                    const Transform& transform) {
  std::array<float, kQuadCorners> xs;
  std::array<float, kQuadCorners> ys;
  for (size_t corner = 0; corner < kQuadCorners; ++corner) {
    xs[corner] = PlacedX(corners[corner], transform);
    ys[corner] = PlacedY(corners[corner], transform);
    if (!std::isfinite(xs[corner]) || !std::isfinite(ys[corner])) return std::nullopt;
  }
  UprightSides sides = {.left = std::ranges::min(xs),
                        .bottom = std::ranges::min(ys),
                        .right = std::ranges::max(xs),
                        .top = std::ranges::max(ys)};
  if (sides.left == sides.right || sides.bottom == sides.top) return std::nullopt;
  for (size_t corner = 0; corner < kQuadCorners; ++corner) {
    const bool onSide = (xs[corner] == sides.left || xs[corner] == sides.right) &&
                        (ys[corner] == sides.bottom || ys[corner] == sides.top);
    if (!onSide) return std::nullopt;
    sides.onRight[corner] = xs[corner] == sides.right;
    sides.onTop[corner] = ys[corner] == sides.top;
  }
  const auto opposite = [&](size_t a, size_t b) {
    return sides.onRight[a] != sides.onRight[b] && sides.onTop[a] != sides.onTop[b];
  };
  if (!opposite(0, 2) || !opposite(1, 3)) return std::nullopt;
  return sides;
}

// How an attribute changes over a quad: not at all, along one placed axis only, or along both.
enum class Follows { Nothing, X, Y, Both };

template <typename Attribute>
Follows HowChanges(const std::array<Vertex, kQuadCorners>& corners, const UprightSides& sides,
                   Attribute attribute) {
  bool sameInColumns = true;  // corners on the same side, left or right, agree
  bool sameInRows = true;     // corners on the same side, bottom or top, agree
  for (size_t a = 0; a < kQuadCorners; ++a) {
    for (size_t b = a + 1; b < kQuadCorners; ++b) {
      if (attribute(corners[a]) == attribute(corners[b])) continue;
      if (sides.onRight[a] == sides.onRight[b]) sameInColumns = false;
      if (sides.onTop[a] == sides.onTop[b]) sameInRows = false;
    }
  }
  if (sameInColumns && sameInRows) return Follows::Nothing;
  if (sameInColumns) return Follows::X;
  return sameInRows ? Follows::Y : Follows::Both;
}

// Whether every pixel centre between `from` and `to` along an axis takes a texture coordinate
// clear of the edges between texels. The coordinate goes from `low` at the quad's side `lowSide`
// to `high` at `highSide`.
struct AxisCut {
  float lowSide = 0;
  float highSide = 0;
  float from = 0;
  float to = 0;
};

bool ClearOfTies(const AxisCut& cut, float low, float high, int texels) {
  const double span = double(cut.highSide) - cut.lowSide;
  const double perPixel = (double(high) - low) / span;
  const auto first = static_cast<int64_t>(std::floor(cut.from));
  const auto end = static_cast<int64_t>(std::ceil(cut.to));
  for (int64_t pixel = first; pixel < end; ++pixel) {
    const double centre = double(pixel) + kHalfPixel;
    const double texel = (low + (centre - cut.lowSide) * perPixel) * texels;
    if (std::abs(texel - std::round(texel)) < kTieMargin) return false;
  }
  return true;
}

// A corner moved along a side, from `a` toward `b`, taking each field its share of the way; a
// field that is the same at both ends stays exactly as it is.
Vertex Between(const Vertex& a, const Vertex& b, float share) {
  if (share == 0) return a;
  if (share == 1) return b;
  const auto mix = [&](float from, float to) {
    return from == to ? from : from + (to - from) * share;
  };
  return {.x = mix(a.x, b.x),
          .y = mix(a.y, b.y),
          .z = mix(a.z, b.z),
          .u = mix(a.u, b.u),
          .v = mix(a.v, b.v),
          .color = a.color};
}

// What a quad keeps inside the area, or none where it cannot be cut exactly.
class QuadCutter {
 public:
  QuadCutter(const PixelRect& area, const Transform& transform,
             const std::optional<SampledTexels>& sampled)
      : area_(area), transform_(transform), sampled_(sampled) {}

  enum class Outcome { Whole, Cut, Outside, Refused };
  Outcome Cut(const std::array<Vertex, kQuadCorners>& corners, QuadsCut& into) const;

 private:
  bool CanCut(const std::array<Vertex, kQuadCorners>& corners, const UprightSides& sides,
              const UprightSides& kept) const;

  PixelRect area_;
  const Transform& transform_;
  std::optional<SampledTexels> sampled_;
};

void Append(const std::array<Vertex, kQuadCorners>& corners, QuadsCut& into) {
  const auto first = static_cast<uint32_t>(into.vertices.size());
  into.vertices.insert(into.vertices.end(), corners.begin(), corners.end());
  for (const uint32_t corner : kQuadTriangles) into.indices.push_back(first + corner);
}

QuadCutter::Outcome QuadCutter::Cut(const std::array<Vertex, kQuadCorners>& corners,
                                    QuadsCut& into) const {
  const std::optional<UprightSides> sides = SidesOf(corners, transform_);
  if (!sides) return Outcome::Refused;
  UprightSides kept = *sides;
  kept.left = std::max(sides->left, float(area_.x));
  kept.bottom = std::max(sides->bottom, float(area_.y));
  kept.right = std::min(sides->right, float(area_.x + area_.width));
  kept.top = std::min(sides->top, float(area_.y + area_.height));
  if (kept.left >= kept.right || kept.bottom >= kept.top) return Outcome::Outside;
  const bool whole = kept.left == sides->left && kept.bottom == sides->bottom &&
                     kept.right == sides->right && kept.top == sides->top;
  if (whole) {
    Append(corners, into);
    return Outcome::Whole;
  }
  if (!CanCut(corners, *sides, kept)) return Outcome::Refused;
  // Each corner moves to the same corner of the kept rectangle: first along the bottom and top
  // sides, then up or down between them.
  const auto cornerAt = [&](bool right, bool top) {
    const auto found = [&](size_t corner) {
      return sides->onRight[corner] == right && sides->onTop[corner] == top;
    };
    for (size_t corner = 0; corner < kQuadCorners; ++corner) {
      if (found(corner)) return corners[corner];
    }
    return corners[0];
  };
  const float width = sides->right - sides->left;
  const float height = sides->top - sides->bottom;
  const float leftShare = (kept.left - sides->left) / width;
  const float rightShare = (kept.right - sides->left) / width;
  const float bottomShare = (kept.bottom - sides->bottom) / height;
  const float topShare = (kept.top - sides->bottom) / height;
  std::array<Vertex, kQuadCorners> cut;
  for (size_t corner = 0; corner < kQuadCorners; ++corner) {
    const float across = sides->onRight[corner] ? rightShare : leftShare;
    const Vertex below = Between(cornerAt(false, false), cornerAt(true, false), across);
    const Vertex above = Between(cornerAt(false, true), cornerAt(true, true), across);
    cut[corner] = Between(below, above, sides->onTop[corner] ? topShare : bottomShare);
  }
  Append(cut, into);
  return Outcome::Cut;
}

// A cut quad is drawn from new corners, whose interpolation rounds otherwise: its depth and tint
// must be the same everywhere, and its texture coordinates must not land near a tie between
// texels, nor be filtered.
bool QuadCutter::CanCut(const std::array<Vertex, kQuadCorners>& corners, const UprightSides& sides,
                        const UprightSides& kept) const {
  const bool depthOfNoPlace = transform_[2] == 0 && transform_[6] == 0;
  const auto sameAsFirst = [&](const Vertex& corner) {
    return corner.z == corners[0].z && corner.color == corners[0].color;
  };
  if (!depthOfNoPlace || !std::ranges::all_of(corners, sameAsFirst)) return false;
  if (!sampled_) return true;
  const Follows u = HowChanges(corners, sides, [](const Vertex& corner) { return corner.u; });
  const Follows v = HowChanges(corners, sides, [](const Vertex& corner) { return corner.v; });
  if (u == Follows::Nothing && v == Follows::Nothing) return true;
  if (u == Follows::Both || v == Follows::Both) return false;
  if (sampled_->filter != TextureFilter::Nearest) return false;
  const auto clearOfTies = [&](Follows follows, float Vertex::*field, int texels) {
    if (follows == Follows::Nothing) return true;
    // The attribute at the low and the high side of the axis that it follows.
    const bool alongX = follows == Follows::X;
    const auto at = [&](bool high) {
      for (size_t corner = 0; corner < kQuadCorners; ++corner) {
        const bool isHigh = alongX ? sides.onRight[corner] : sides.onTop[corner];
        if (isHigh == high) return corners[corner].*field;
      }
      return corners[0].*field;
    };
    const AxisCut axis = alongX ? AxisCut{sides.left, sides.right, kept.left, kept.right}
                                : AxisCut{sides.bottom, sides.top, kept.bottom, kept.top};
    return ClearOfTies(axis, at(false), at(true), texels);
  };
  return clearOfTies(u, &Vertex::u, sampled_->width) &&
         clearOfTies(v, &Vertex::v, sampled_->height);
}

}  // namespace

std::optional<QuadsCut> CutQuadsTo(const PixelRect& area, std::span<const Vertex> vertices,
                                   std::span<const uint32_t> indices, const Transform& transform,
                                   const std::optional<SampledTexels>& sampled) {
  const size_t quadIndices = kQuadTriangles.size();
  if (indices.empty() || indices.size() % quadIndices != 0) return std::nullopt;
  const QuadCutter cutter(area, transform, sampled);
  const size_t quadCount = indices.size() / quadIndices;
  QuadsCut cut;
  cut.vertices.reserve(quadCount * kQuadCorners);
  cut.indices.reserve(indices.size());
  for (size_t nth = 0; nth < quadCount; ++nth) {
    const std::optional<std::array<Vertex, kQuadCorners>> corners =
        QuadCorners(vertices, indices, nth);
    if (!corners) return std::nullopt;
    if (cutter.Cut(*corners, cut) == QuadCutter::Outcome::Refused) return std::nullopt;
  }
  return cut;
}

}  // namespace platform
