#include "platform/engine/piece_limits.h"

#include <algorithm>

#include "platform/engine/content_digest.h"
#include "platform/engine/gl_written_area.h"

namespace platform {
namespace {

// Where the texels sampled at a place lie against those wanted, along the texture.
enum class Side { Before, Among, Past };

// The first of the places from `first` to before `end` at which `reached` holds, or `end`: it
// holds from some place on.
template <typename Reached>
int FirstReached(int first, int end, const Reached& reached) {
  while (first < end) {
    const int middle = first + (end - first) / 2;
    if (reached(middle)) {
      end = middle;
    } else {
      first = middle + 1;
    }
  }
  return first;
}

// The first and last of `count` places from `first` on whose sampled texels meet `wanted`. The
// texels sampled rise or fall steadily along the places, so those are found by halving.
template <typename SampledAt>
std::optional<TexelSpan> PlacesSampling(int first, int count, const TexelSpan& wanted,
                                        bool texelsRise, const SampledAt& sampledAt) {
  const auto sideAt = [&](int place) {
    const TexelSpan sampled = sampledAt(place);
    if (sampled.last < wanted.first) return Side::Before;
    if (sampled.first > wanted.last) return Side::Past;
    return Side::Among;
  };
  // Along the places, the sides run from the first of these to the second.
  const Side start = texelsRise ? Side::Before : Side::Past;
  const Side finish = texelsRise ? Side::Past : Side::Before;
  const int end = first + count;
  const int from = FirstReached(first, end, [&](int place) { return sideAt(place) != start; });
  const int beyond = FirstReached(from, end, [&](int place) { return sideAt(place) == finish; });
  if (from == beyond) return std::nullopt;
  return TexelSpan{from, beyond - 1};
}

}  // namespace

bool ClearFragmentsChangeNothing(const RenderState& state) {
  const bool writesStencil =
      state.stencil == Stencil::WriteOne || state.stencil == Stencil::WriteZero;
  if (state.colorSource == ColorSource::Vertex || writesStencil) return false;
  const bool dropped = state.alphaTest == AlphaTest::Visible || state.alphaTest == AlphaTest::Solid;
  const bool blendedIn = state.blending != Blending::Off && !state.depthWrite;
  return dropped || blendedIn;
}

std::optional<TriangleTexels> TexelsOfTriangle(std::span<const Vertex> corners,
                                               const Transform& transform, int textureWidth,
                                               int textureHeight) {
  const std::optional<TexelMap> map = TexelMapOfTriangle(corners, transform);
  if (!map) return std::nullopt;
  return TriangleTexels{*map, TexelsSampledBy(*map, textureWidth, textureHeight)};
}

PixelRect PixelsSampling(const TexelMap& map, const PixelRect& reach,
                         const std::optional<PixelRect>& texels, int textureWidth,
                         int textureHeight) {
  if (!texels || IsEmpty(reach)) return {};
  const TexelSpan columns = {texels->x, texels->x + texels->width - 1};
  const TexelSpan rows = {texels->y, texels->y + texels->height - 1};
  const bool columnsRise = (map.right > map.left) == (map.uRight > map.uLeft);
  const bool rowsRise = (map.top > map.bottom) == (map.vTop > map.vBottom);
  const std::optional<TexelSpan> xs =
      PlacesSampling(reach.x, reach.width, columns, columnsRise,
                     [&](int x) { return ColumnsSampledAt(map, x, textureWidth); });
  if (!xs) return {};
  const std::optional<TexelSpan> ys =
      PlacesSampling(reach.y, reach.height, rows, rowsRise,
                     [&](int y) { return RowsSampledAt(map, y, textureHeight); });
  if (!ys) return {};
  return {xs->first, ys->first, xs->last - xs->first + 1, ys->last - ys->first + 1};
}

std::optional<PixelRect> PixelsSamplingNotClear(std::span<const Vertex> corners,
                                                const Transform& transform, const PixelRect& reach,
                                                const ClearTexels& clear) {
  const std::optional<TriangleTexels> texels =
      TexelsOfTriangle(corners, transform, clear.width, clear.height);
  if (!texels) return std::nullopt;
  return PixelsSampling(texels->map, reach, clear.texels->NotClearWithin(texels->sampled),
                        clear.width, clear.height);
}

PixelRect PieceLimits::Of(uint64_t digest, std::span<const Vertex> corners,
                          const Transform& transform, const PixelRect& reach,
                          const ClearTexels& clear) {
  if (const PixelRect* known = limits_.Find(digest)) return *known;
  const PixelRect limit = Find(corners, transform, reach, clear);
  limits_.Keep(digest, limit);
  return limit;
}

void PieceLimits::NextFrame() {
  limits_.NextFrame();
  notClear_.NextFrame();
}

PixelRect PieceLimits::Find(std::span<const Vertex> corners, const Transform& transform,
                            const PixelRect& reach, const ClearTexels& clear) {
  const std::optional<TriangleTexels> texels =
      TexelsOfTriangle(corners, transform, clear.width, clear.height);
  if (!texels) return reach;
  return PixelsSampling(texels->map, reach, NotClearWithin(texels->sampled, clear), clear.width,
                        clear.height);
}

std::optional<PixelRect> PieceLimits::NotClearWithin(const PixelRect& sampled,
                                                     const ClearTexels& clear) {
  const uint64_t digest = Digest(clear.content)
                              .Add(clear.width)
                              .Add(clear.height)
                              .Add(sampled.x)
                              .Add(sampled.y)
                              .Add(sampled.width)
                              .Add(sampled.height)
                              .Value();
  if (const std::optional<PixelRect>* known = notClear_.Find(digest)) return *known;
  const std::optional<PixelRect> notClear = clear.texels->NotClearWithin(sampled);
  notClear_.Keep(digest, notClear);
  return notClear;
}

}  // namespace platform
