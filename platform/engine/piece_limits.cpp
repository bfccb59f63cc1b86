#include "platform/engine/piece_limits.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/content_digest.h"
#include "platform/engine/gl_written_area.h"

namespace platform {
namespace {

// Where the texels sampled at a place lie against those wanted, along the texture.
enum class Side { Before, Among, Past };

// Edges are clamped to this first, so that a far one cannot overflow an int.
constexpr float kFar = 1 << 24;
constexpr float kPixelCentre = 0.5f;

// One side of a quad's map: places run from `from` to `to` as the texture's coordinate runs from
// `coordinateFrom` to `coordinateTo`, over `size` texels.
struct Axis {
  float from = 0;
  float to = 0;
  float coordinateFrom = 0;
  float coordinateTo = 0;
  int size = 0;

  bool TexelsRise() const { return (to > from) == (coordinateTo > coordinateFrom); }
  // The place whose centre lies nearest below the edge before `texel`.
  int PlaceAtEdge(int texel) const {
    const float coordinate = static_cast<float>(texel) / static_cast<float>(size);
    const float at =
        from + (coordinate - coordinateFrom) * (to - from) / (coordinateTo - coordinateFrom);
    return static_cast<int>(std::floor(std::clamp(at - kPixelCentre, -kFar, kFar)));
  }
};

// The first of the places from `first` to before `end` at which `reached` holds, or `end`: it
// holds from some place on. The search walks from `guess`, which lies near it.
template <typename Reached>
int FirstReached(int guess, int first, int end, const Reached& reached) {
  int place = std::clamp(guess, first, end);
  while (place < end && !reached(place)) ++place;
  while (place > first && reached(place - 1)) --place;
  return place;
}

// The first and last of `count` places from `first` on whose sampled texels meet `wanted`. The
// texels sampled rise or fall steadily along the places, so each end lies next to where the map
// puts the edge of the wanted texels.
template <typename SampledAt>
std::optional<TexelSpan> PlacesSampling(int first, int count, const TexelSpan& wanted,
                                        const Axis& axis, const SampledAt& sampledAt) {
  const auto sideAt = [&](int place) {
    const TexelSpan sampled = sampledAt(place);
    if (sampled.last < wanted.first) return Side::Before;
    if (sampled.first > wanted.last) return Side::Past;
    return Side::Among;
  };
  // Along the places, the sides run from the first of these to the second.
  const bool rise = axis.TexelsRise();
  const Side start = rise ? Side::Before : Side::Past;
  const Side finish = rise ? Side::Past : Side::Before;
  const int startEdge = rise ? wanted.first : wanted.last + 1;
  const int finishEdge = rise ? wanted.last + 1 : wanted.first;
  const int end = first + count;
  const int from = FirstReached(axis.PlaceAtEdge(startEdge), first, end,
                                [&](int place) { return sideAt(place) != start; });
  const int beyond = FirstReached(axis.PlaceAtEdge(finishEdge), from, end,
                                  [&](int place) { return sideAt(place) == finish; });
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

PixelRect PixelsSampling(const TexelMap& map, const PixelRect& reach,
                         const std::optional<PixelRect>& texels, int textureWidth,
                         int textureHeight) {
  if (!texels || IsEmpty(reach)) return {};
  const TexelSpan columns = {texels->x, texels->x + texels->width - 1};
  const TexelSpan rows = {texels->y, texels->y + texels->height - 1};
  const Axis across = {map.left, map.right, map.uLeft, map.uRight, textureWidth};
  const Axis up = {map.bottom, map.top, map.vBottom, map.vTop, textureHeight};
  const std::optional<TexelSpan> xs =
      PlacesSampling(reach.x, reach.width, columns, across,
                     [&](int x) { return ColumnsSampledAt(map, x, textureWidth); });
  if (!xs) return {};
  const std::optional<TexelSpan> ys = PlacesSampling(
      reach.y, reach.height, rows, up, [&](int y) { return RowsSampledAt(map, y, textureHeight); });
  if (!ys) return {};
  return {xs->first, ys->first, xs->last - xs->first + 1, ys->last - ys->first + 1};
}

std::optional<PixelRect> PixelsSamplingNotClear(std::span<const Vertex> corners,
                                                const Transform& transform, const PixelRect& reach,
                                                const ClearTexels& clear) {
  const std::optional<TexelMap> map = TexelMapOfTriangle(corners, transform);
  if (!map) return std::nullopt;
  const PixelRect sampled = TexelsSampledBy(*map, clear.width, clear.height);
  return PixelsSampling(*map, reach, clear.texels->NotClearWithin(sampled), clear.width,
                        clear.height);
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

// The other triangle of a quad lays the texture over the same pixels, and shares what the first
// found.
PixelRect PieceLimits::Find(std::span<const Vertex> corners, const Transform& transform,
                            const PixelRect& reach, const ClearTexels& clear) {
  const std::optional<TexelMap> map = TexelMapOfTriangle(corners, transform);
  if (!map) return reach;
  const bool sameQuad = last_ && last_->map == *map && last_->reach == reach &&
                        last_->content == clear.content && last_->textureWidth == clear.width &&
                        last_->textureHeight == clear.height;
  if (sameQuad) return last_->limit;
  const PixelRect sampled = TexelsSampledBy(*map, clear.width, clear.height);
  const PixelRect limit =
      PixelsSampling(*map, reach, NotClearWithin(sampled, clear), clear.width, clear.height);
  last_ = Found{.map = *map,
                .reach = reach,
                .content = clear.content,
                .textureWidth = clear.width,
                .textureHeight = clear.height,
                .limit = limit};
  return limit;
}

std::optional<PixelRect> PieceLimits::NotClearWithin(const PixelRect& sampled,
                                                     const ClearTexels& clear) {
  const auto pair = [](int low, int high) {
    constexpr int kHighBits = 32;
    return uint64_t{static_cast<uint32_t>(low)} | uint64_t{static_cast<uint32_t>(high)}
                                                      << kHighBits;
  };
  const uint64_t digest = Digest(clear.content)
                              .Add(pair(clear.width, clear.height))
                              .Add(pair(sampled.x, sampled.y))
                              .Add(pair(sampled.width, sampled.height))
                              .Value();
  if (const std::optional<PixelRect>* known = notClear_.Find(digest)) return *known;
  const std::optional<PixelRect> notClear = clear.texels->NotClearWithin(sampled);
  notClear_.Keep(digest, notClear);
  return notClear;
}

}  // namespace platform
