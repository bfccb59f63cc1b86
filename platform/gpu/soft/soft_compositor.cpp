#include "platform/gpu/soft/soft_compositor.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <stdexcept>

#include "platform/gpu/placed_geometry.h"
#include "platform/gpu/soft/soft_sampling.h"

namespace platform {
namespace {

constexpr int kChannels = kSoftChannels;
constexpr int kAlpha = kSoftAlpha;
constexpr int kFullByte = 255;
constexpr size_t kQuadCornerCount = 4;
constexpr size_t kTriangleCorners = 3;

// The renderer keeps depth in 24 bits, from the nearest (0) to the farthest (all ones), where a
// clear leaves it.
constexpr uint32_t kFarthestDepth = 0xff'ffff;
constexpr float kDepthSteps = static_cast<float>(kFarthestDepth);

// The alpha tests' edges, as the renderer's programs draw them.
constexpr float kLeastVisibleAlpha = 0.01f;
constexpr float kMostTranslucentAlpha = 0.99f;

uint8_t ToByte(float channel) {
  const float clamped = std::clamp(channel, 0.0f, 1.0f);
  return static_cast<uint8_t>(std::nearbyint(clamped * kFullByte));
}

constexpr float ToChannel(uint8_t byte) { return static_cast<float>(byte) / kFullByte; }

std::array<uint8_t, kChannels> BytesOf(const Color& color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

// The renderer reads a texel's byte as a fraction of 255 held to 11 significant bits, the rest cut
// off, and only then multiplies it by the tint: a fade rounds by that value, not by the exact one.
constexpr float TexelChannel(uint8_t byte) {
  constexpr uint32_t kDroppedBits = 13;  // of the 23 that a float keeps after its leading one
  constexpr uint32_t kKept = ~((uint32_t{1} << kDroppedBits) - 1);
  return std::bit_cast<float>(std::bit_cast<uint32_t>(ToChannel(byte)) & kKept);
}

uint32_t WindowDepth(float placedZ) {
  const float device = std::clamp(placedZ * (1 / kDepthRange), -1.0f, 1.0f);
  const float window = device * 0.5f + 0.5f;
  return static_cast<uint32_t>(std::nearbyint(window * kDepthSteps));
}

constexpr bool PassesAlphaTest(AlphaTest test, float alpha) {
  switch (test) {
    case AlphaTest::Visible:
      return alpha >= kLeastVisibleAlpha;
    case AlphaTest::Solid:
      return alpha > kMostTranslucentAlpha;
    case AlphaTest::Translucent:
      return alpha <= kMostTranslucentAlpha;
    case AlphaTest::Off:
      break;
  }
  return true;
}

constexpr std::array kAlphaTests = {AlphaTest::Off, AlphaTest::Visible, AlphaTest::Solid,
                                    AlphaTest::Translucent};

// Which texel alphas pass each test, the clear ones left out where they change nothing.
constexpr AlphaPasses PassingAlphas(AlphaTest test, bool clearChangesNothing) {
  AlphaPasses passes = {};
  for (int alpha = 0; alpha <= kFullByte; ++alpha) {
    const bool changes = alpha != 0 || !clearChangesNothing;
    passes[alpha] = changes && PassesAlphaTest(test, TexelChannel(static_cast<uint8_t>(alpha)));
  }
  return passes;
}

// Indexed by whether clear fragments change nothing, then by the test.
using PassingAlphasOfEachTest = std::array<AlphaPasses, kAlphaTests.size()>;
constexpr std::array<PassingAlphasOfEachTest, 2> kPassingTexelAlphas = [] {
  std::array<PassingAlphasOfEachTest, 2> all = {};
  for (const bool clearChangesNothing : {false, true}) {
    for (const AlphaTest test : kAlphaTests) {
      all[clearChangesNothing][static_cast<size_t>(test)] =
          PassingAlphas(test, clearChangesNothing);
    }
  }
  return all;
}();

bool SamplesTexture(const DrawCall& call) {
  return call.texture && call.state.colorSource != ColorSource::Vertex;
}

bool UsesTint(const DrawCall& call) { return call.state.colorSource != ColorSource::Texture; }

Shading ShadingOf(const DrawCall& call) {
  if (!SamplesTexture(call)) return Shading::Flat;
  if (call.state.colorSource == ColorSource::Texture) return Shading::Texels;
  return Shading::TintedTexels;
}

// The renderer writes no depth without its test, so the compositor takes no draw that would.
DepthUse DepthUseOf(const RenderState& state) {
  if (!state.depthTest) return DepthUse::None;
  return state.depthWrite ? DepthUse::TestAndWrite : DepthUse::Test;
}

// A texel's colour pulled toward the blend colour by that colour's alpha, as the renderer's
// program mixes them.
std::array<float, 3> PulledToward(const uint8_t* texel, const Color& blend) {
  const auto mix = [&](uint8_t byte, float toward) {
    const float from = TexelChannel(byte);
    return from + blend.a * (toward - from);
  };
  return {mix(texel[0], blend.r), mix(texel[1], blend.g), mix(texel[2], blend.b)};
}

// The texel that sampling the nearest takes at these texture coordinates, clamped to the edge.
const uint8_t* TexelAt(const TexelsOf& texels, const std::array<double, 2>& coordinates) {
  const auto texelOf = [](double coordinate, int size) {
    const auto texel = static_cast<int>(std::floor(coordinate * size));
    return std::clamp(texel, 0, size - 1);
  };
  const int column = texelOf(coordinates[0], texels.width);
  const int row = texelOf(coordinates[1], texels.height);
  const TexelWindow window = texels.Within({column, row, 1, 1});
  return window.ColorAt(column, row);
}

// The states whose every step it takes as the renderer does.
bool IsComposable(const DrawCall& call) {
  const RenderState& state = call.state;
  const bool blends = state.blending == Blending::Off || state.blending == Blending::Alpha ||
                      state.blending == Blending::Add;
  // Without its test, the renderer writes no depth either.
  const bool depth = state.depthTest || !state.depthWrite;
  return call.primitive == Primitive::Triangles && state.stencil == Stencil::Off && blends && depth;
}

// Far enough beyond any target that a corner's place stays exact in 64 bits.
constexpr float kMostPlace = 1 << 20;
constexpr int kFarPixel = 1 << 21;  // beyond any corner

// The renderer takes a corner through the target's device range and back before it snaps it,
// which can move it by a few units in the last place: a corner that could then snap to another
// step of the grid is one whose pixels the compositor cannot be sure of.
bool SnapsClearly(float place) {
  constexpr float kPlacementSlack = 4;      // units in the last place
  const float scaled = place * kSubpixels;  // exact, as the grid's step is a power of two
  const float fromHalfway = std::abs(scaled - std::floor(scaled) - 0.5f);
  const float unit = std::nextafter(std::abs(place), kMostPlace) - std::abs(place);
  return fromHalfway > kPlacementSlack * unit * kSubpixels;
}

bool WithinPlaces(float x, float y) {
  return std::isfinite(x) && std::isfinite(y) && std::abs(x) < kMostPlace &&
         std::abs(y) < kMostPlace;
}

// The texels at the corners of what a quad samples, as the texels of its first and last pixel
// columns and rows: they only grow, or only shrink, from one pixel to the next.
struct TexelSpan {
  int fromColumn = 0;
  int toColumn = 0;
  int fromRow = 0;
  int toRow = 0;
};

PixelRect AreaOf(const TexelSpan& span) {
  const int left = std::min(span.fromColumn, span.toColumn);
  const int bottom = std::min(span.fromRow, span.toRow);
  const int columns = std::abs(span.toColumn - span.fromColumn) + 1;
  const int rows = std::abs(span.toRow - span.fromRow) + 1;
  return {left, bottom, columns, rows};
}

// Quads come with indices that pair their triangles.
bool IsQuadDraw(const DrawCall& call, size_t cornerCount) {
  return !call.indices.empty() && cornerCount % std::size(kQuadTriangles) == 0;
}

}  // namespace

// An upright rectangle whose texture coordinates run along its sides, with one depth and tint.
std::optional<SoftCompositor::Quad> SoftCompositor::Quad::Of(
    const std::array<Vertex, kQuadCornerCount>& corners, const Transform& transform) {
  const float z = PlacedZ(corners[0], transform);
  const Color tint = corners[0].color;
  for (const Vertex& corner : corners) {
    if (PlacedZ(corner, transform) != z || !(corner.color == tint)) return std::nullopt;
  }
  const std::optional<PlacedQuad> placed = PlaceQuad(corners, transform);
  if (!placed) return std::nullopt;
  // Every corner lies on two of the sides, so that the sides bound every corner's place.
  const bool placeable =
      WithinPlaces(placed->left, placed->bottom) && WithinPlaces(placed->right, placed->top);
  if (!placeable) return std::nullopt;
  return Quad{*placed, z, tint};
}

std::array<double, 2> SoftCompositor::TexturePlane::At(int x, int y) const {
  const double dx = x + double{kPixelCentre} - place[0];
  const double dy = y + double{kPixelCentre} - place[1];
  return {at[0] + perX[0] * dx + perY[0] * dy, at[1] + perX[1] * dx + perY[1] * dy};
}

std::optional<SoftCompositor::Triangle> SoftCompositor::Triangle::Of(const DrawCall& call,
                                                                     size_t first,
                                                                     const Transform& transform) {
  std::array<const Vertex*, kTriangleCorners> corners;
  for (size_t corner = 0; corner < kTriangleCorners; ++corner) {
    const size_t index = call.indices.empty() ? first + corner : call.indices[first + corner];
    if (index >= call.vertices.size()) return std::nullopt;
    corners[corner] = &call.vertices[index];
  }
  const Vertex& opening = *corners[0];
  Triangle triangle = {.z = PlacedZ(opening, transform), .tint = opening.color};
  std::array<std::array<double, 2>, kTriangleCorners> places;
  // The plane of a turned picture's texture coordinates moves with its corners' snap, so one
  // that could snap either way is left to the renderer. A triangle of one colour is taken with
  // the step that rounding its place gives, as an upright quad's edges are: should the renderer
  // take the other, a pixel along one of its sides would differ, where handing the target's work
  // to the renderer would make it copy every texture that the work samples.
  const bool sureSnapNeeded = SamplesTexture(call);
  for (size_t corner = 0; corner < kTriangleCorners; ++corner) {
    const Vertex& vertex = *corners[corner];
    const float x = PlacedX(vertex, transform);
    const float y = PlacedY(vertex, transform);
    const bool snapsClearly = SnapsClearly(x) && SnapsClearly(y);
    if (!WithinPlaces(x, y) || (sureSnapNeeded && !snapsClearly) ||
        PlacedZ(vertex, transform) != triangle.z || !(vertex.color == opening.color)) {
      return std::nullopt;
    }
    triangle.corners.first[corner] = Snapped(x);
    triangle.corners.second[corner] = Snapped(y);
    places[corner] = {x, y};
  }
  // Anticlockwise, with y upward; one of no area covers nothing, and is left so.
  auto& [xs, ys] = triangle.corners;
  const int64_t turn = (xs[1] - xs[0]) * (ys[2] - ys[0]) - (ys[1] - ys[0]) * (xs[2] - xs[0]);
  if (turn < 0) {
    std::swap(xs[1], xs[2]);
    std::swap(ys[1], ys[2]);
  }
  triangle.covers = turn != 0;
  if (!SamplesTexture(call) || !triangle.covers) return triangle;

  // Each coordinate changes along the triangle's sides as the places do.
  const double dx1 = places[1][0] - places[0][0];
  const double dy1 = places[1][1] - places[0][1];
  const double dx2 = places[2][0] - places[0][0];
  const double dy2 = places[2][1] - places[0][1];
  const double area = dx1 * dy2 - dx2 * dy1;
  if (area == 0) return std::nullopt;
  const std::array<std::array<double, 2>, 2> changes = {
      {{double{corners[1]->u} - opening.u, double{corners[2]->u} - opening.u},
       {double{corners[1]->v} - opening.v, double{corners[2]->v} - opening.v}}};
  TexturePlane plane = {.at = {opening.u, opening.v}, .place = places[0]};
  for (size_t axis = 0; axis < changes.size(); ++axis) {
    const auto [alongFirst, alongSecond] = changes[axis];
    plane.perX[axis] = (alongFirst * dy2 - alongSecond * dy1) / area;
    plane.perY[axis] = (alongSecond * dx1 - alongFirst * dx2) / area;
  }
  triangle.texture = plane;
  return triangle;
}

SoftCompositor::SoftCompositor(int width, int height)
    : width_(width),
      height_(height),
      rgba_(static_cast<size_t>(width) * height * kChannels),
      depth_(static_cast<size_t>(width) * height, kFarthestDepth),
      change_(width, height) {}

bool SoftCompositor::CanCompose(const DrawCall& call, const std::optional<TexelsOf>& texels,
                                int width, int height, std::optional<PlacedQuads>* placed) {
  if (!IsComposable(call)) return false;
  if (SamplesTexture(call)) {
    const bool nearest = call.texture->Filter() == TextureFilter::Nearest &&
                         call.texture->Wrap() == TextureWrap::Clamp;
    if (!texels || !nearest || texels->width <= 0 || texels->height <= 0) return false;
  }
  const Transform& transform = call.transform ? *call.transform : kIdentityTransform;
  PlacedQuads quads;
  if (AllQuads(call, transform, &quads)) {
    if (placed) *placed = std::move(quads);
    return true;
  }
  // Other triangles of one tint each: the frames of a selection, and pictures that are turned.
  return AllTriangles(call, texels, transform, width, height);
}

bool SoftCompositor::AllTriangles(const DrawCall& call, const std::optional<TexelsOf>& texels,
                                  const Transform& transform, int width, int height) {
  const size_t cornerCount = call.indices.empty() ? call.vertices.size() : call.indices.size();
  if (cornerCount % kTriangleCorners != 0) return false;
  for (size_t first = 0; first < cornerCount; first += kTriangleCorners) {
    const std::optional<Triangle> triangle = Triangle::Of(call, first, transform);
    if (!triangle) return false;
    const bool turnedPicture = triangle->texture.has_value();
    if (turnedPicture && !LiesWithin(*triangle, width, height)) return false;
    if (turnedPicture && !SamplesClearOfTexelEdges(*triangle, *texels)) return false;
  }
  return true;
}

// The renderer cuts a triangle at the target's edges, and the corners of the cut snap anew, which
// moves the pixels along its sides: a turned picture is composed only where it lies wholly within
// the target.
bool SoftCompositor::LiesWithin(const Triangle& triangle, int width, int height) {
  const auto within = [](const std::array<int64_t, 3>& places, int size) {
    return std::ranges::all_of(
        places, [&](int64_t place) { return place >= 0 && place <= int64_t{size} * kSubpixels; });
  };
  return within(triangle.corners.first, width) && within(triangle.corners.second, height);
}

// The renderer finds a pixel's texel in floats of its own order, which can fall to the other side
// of a texel's edge than the exact plane where a centre lies that close to it; so a turned
// picture is only composed where none does. How far they stray grows with the last place of the
// corners' places and with the texels a pixel spans. The check walks every pixel, so a triangle
// that spans more than a picture's worth of them is left to the renderer.
bool SoftCompositor::SamplesClearOfTexelEdges(const Triangle& triangle, const TexelsOf& texels) {
  constexpr double kLeastTexelEdgeMargin = 1.0 / 4096;
  constexpr double kStrayUnits = 8;  // units in the last place of the farthest corner
  constexpr int64_t kMostCheckedSide = 512;
  const auto& [xs, ys] = triangle.corners;
  const auto [left, right] = std::minmax({xs[0], xs[1], xs[2]});
  const auto [bottom, top] = std::minmax({ys[0], ys[1], ys[2]});
  if (std::max(right - left, top - bottom) > kMostCheckedSide * kSubpixels) return false;
  const float farthest = static_cast<float>(std::max(
                             {std::abs(left), std::abs(right), std::abs(bottom), std::abs(top)})) /
                         kSubpixels;
  const double unit = std::nextafter(farthest, kMostPlace) - farthest;
  const TexturePlane& plane = *triangle.texture;
  const std::array<int, 2> sizes = {texels.width, texels.height};
  std::array<double, 2> margins = {};
  for (size_t axis = 0; axis < sizes.size(); ++axis) {
    const double texelsAPixel =
        (std::abs(plane.perX[axis]) + std::abs(plane.perY[axis])) * sizes[axis];
    margins[axis] = std::max(kLeastTexelEdgeMargin, kStrayUnits * unit * texelsAPixel);
  }
  const auto nearAnEdge = [&](const std::array<double, 2>& coordinates) {
    for (size_t axis = 0; axis < sizes.size(); ++axis) {
      const double place = coordinates[axis] * sizes[axis];
      const double edge = std::round(place);
      // Beyond the first and last edges the clamp takes the same texel either way.
      const bool inner = edge > 0 && edge < sizes[axis];
      if (inner && std::abs(place - edge) < margins[axis]) return true;
    }
    return false;
  };
  bool clear = true;
  const PixelRect everywhere = {-kFarPixel, -kFarPixel, 2 * kFarPixel, 2 * kFarPixel};
  triangle.ForEachCovered(everywhere, [&](int x, int y) {
    if (nearAnEdge(plane.At(x, y))) clear = false;
  });
  return clear;
}

bool SoftCompositor::AllQuads(const DrawCall& call, const Transform& transform,
                              PlacedQuads* placed) {
  if (placed) placed->clear();
  const size_t cornerCount = call.indices.empty() ? call.vertices.size() : call.indices.size();
  if (!IsQuadDraw(call, cornerCount)) return false;
  const size_t quadCount = cornerCount / std::size(kQuadTriangles);
  if (placed) placed->reserve(quadCount);
  for (size_t nth = 0; nth < quadCount; ++nth) {
    const std::optional<std::array<Vertex, 4>> corners =
        QuadCorners(call.vertices, call.indices, nth);
    const std::optional<Quad> quad = corners ? Quad::Of(*corners, transform) : std::nullopt;
    if (!quad) return false;
    if (placed) placed->push_back(*quad);
  }
  return true;
}

void SoftCompositor::Draw(const DrawCall& call, const std::optional<TexelsOf>& texels,
                          const PixelRect& allowed) {
  Draw(call, texels, std::span(&allowed, 1));
}

void SoftCompositor::Draw(const DrawCall& call, const std::optional<TexelsOf>& texels,
                          std::span<const PixelRect> allowed) {
  Draw(call, texels, allowed, std::nullopt);
}

// Areas that do not overlap take each pixel's fragments in the call's order all the same.
void SoftCompositor::Draw(const DrawCall& call, const std::optional<TexelsOf>& texels,
                          std::span<const PixelRect> allowed,
                          const std::optional<PlacedQuads>& placed) {
  insideAllowed_.clear();
  for (const PixelRect& area : allowed) {
    const PixelRect inside = Intersection(area, {0, 0, width_, height_});
    if (!IsEmpty(inside)) insideAllowed_.push_back(inside);
  }
  if (insideAllowed_.empty()) return;
  const Transform& transform = call.transform ? *call.transform : kIdentityTransform;
  const size_t cornerCount = call.indices.empty() ? call.vertices.size() : call.indices.size();
  const PlacedQuads* quads = placed ? &*placed : nullptr;
  if (!quads && AllQuads(call, transform, &quads_)) quads = &quads_;
  if (quads) {
    DrawQuads(*quads, call, texels);
    return;
  }
  for (size_t first = 0; first < cornerCount; first += kTriangleCorners) {
    const std::optional<Triangle> triangle = Triangle::Of(call, first, transform);
    if (!triangle) throw std::invalid_argument("a draw that cannot be composed");
    for (const PixelRect& inside : insideAllowed_) DrawTriangle(*triangle, call, texels, inside);
  }
}

void SoftCompositor::DrawQuads(const PlacedQuads& quads, const DrawCall& call,
                               const std::optional<TexelsOf>& texels) {
  for (const Quad& quad : quads) {
    const PixelRect covered = CoveredPixels(quad);
    for (const PixelRect& inside : insideAllowed_) {
      const PixelRect drawn = Intersection(covered, inside);
      if (!IsEmpty(drawn)) DrawQuad(quad, call, texels, drawn);
    }
  }
}

void SoftCompositor::DrawQuad(const Quad& quad, const DrawCall& call,
                              const std::optional<TexelsOf>& texels, const PixelRect& drawn) {
  const int firstColumn = drawn.x;
  const int endColumn = drawn.x + drawn.width;
  const int firstRow = drawn.y;
  const int endRow = drawn.y + drawn.height;

  SoftQuadRows rows = {.columns = endColumn - firstColumn, .depth = WindowDepth(quad.z)};
  Shading shading = ShadingOf(call);
  // Without a texture, the texture samples as white.
  const Color tint = UsesTint(call) ? quad.tint : Color{};
  if (!ShadeFragments(call, shading, tint, rows)) return;
  const bool textured = shading != Shading::Flat;
  std::optional<TexelAxis> down;
  TexelWindow window;
  if (textured) {
    const TexelAxis across = {quad.left, quad.right, quad.uLeft, quad.uRight, texels->width};
    down = TexelAxis{quad.bottom, quad.top, quad.vBottom, quad.vTop, texels->height};
    const TexelSpan sampled = {across.TexelAt(firstColumn), across.TexelAt(endColumn - 1),
                               down->TexelAt(firstRow), down->TexelAt(endRow - 1)};
    const PixelRect sampledArea = AreaOf(sampled);
    window = texels->Within(sampledArea);
    texelOffsets_.resize(static_cast<size_t>(rows.columns));
    for (int x = firstColumn; x < endColumn; ++x) {
      texelOffsets_[x - firstColumn] = static_cast<int>(window.OffsetOf(across.TexelAt(x)));
    }
    rows.texelOffsets = texelOffsets_.data();
    rows.palette = window.palette;
    const bool opaqueTexelsPass = shading == Shading::Texels && (*rows.passes)[kFullByte];
    if (opaqueTexelsPass && call.texture->Opaque().AllOpaque(sampledArea)) {
      shading = Shading::OpaqueTexels;
    }
  }
  const TexelBytes texelBytes = rows.palette ? TexelBytes::Indexed : TexelBytes::Colors;
  const RowFill fillRow =
      RowFillFor(DepthUseOf(call.state), call.state.blending, shading, texelBytes);
  change_.Keep(drawn, rgba_);
  for (int y = firstRow; y < endRow; ++y) {
    const uint8_t* texelRow = textured ? window.Row(down->TexelAt(y)) : nullptr;
    const size_t rowStart = static_cast<size_t>(y) * width_ + firstColumn;
    fillRow(rows, texelRow, rgba_.data() + rowStart * kChannels, depth_.data() + rowStart);
  }
}

bool SoftCompositor::ShadeFragments(const DrawCall& call, Shading shading, const Color& tint,
                                    SoftQuadRows& rows) {
  const RenderState& state = call.state;
  const bool clearChangesNothing = ClearFragmentsChangeNothing(state);
  switch (shading) {
    case Shading::Texels:
    case Shading::OpaqueTexels:
      rows.passes = &kPassingTexelAlphas[clearChangesNothing][static_cast<size_t>(state.alphaTest)];
      return true;
    case Shading::TintedTexels: {
      const bool pulled = state.colorSource == ColorSource::BlendedTextureTimesVertex;
      rows.tinted = &TintedFor({.colorSource = state.colorSource,
                                .tint = tint,
                                .blendColor = pulled ? state.blendColor : Color{},
                                .alphaTest = state.alphaTest,
                                .clearChangesNothing = clearChangesNothing});
      return true;
    }
    case Shading::Flat: {
      rows.flat = BytesOf(tint);
      const bool changes = rows.flat[kAlpha] != 0 || !clearChangesNothing;
      return changes && PassesAlphaTest(state.alphaTest, tint.a);
    }
  }
  return false;
}

// Each channel of a tinted texel, and the test of its alpha, depend on that channel's byte alone.
const TintedBytes& SoftCompositor::TintedFor(const Tinting& tinting) {
  if (lastTinted_ < tinted_.size() && tinted_[lastTinted_].first == tinting) {
    return tinted_[lastTinted_].second;
  }
  for (size_t nth = 0; nth < tinted_.size(); ++nth) {
    if (!(tinted_[nth].first == tinting)) continue;
    lastTinted_ = nth;
    return tinted_[nth].second;
  }
  if (tinted_.size() < kKeptTints) {
    lastTinted_ = tinted_.size();
    tinted_.emplace_back();
  } else {
    lastTinted_ = nextReplaced_;
    nextReplaced_ = (nextReplaced_ + 1) % kKeptTints;
  }
  auto& [kept, bytes] = tinted_[lastTinted_];
  kept = tinting;
  bytes = TintedBytesOf(tinting);
  return bytes;
}

TintedBytes SoftCompositor::TintedBytesOf(const Tinting& tinting) {
  TintedBytes bytes;
  const Color& tint = tinting.tint;
  for (int value = 0; value <= kFullByte; ++value) {
    const auto byte = static_cast<uint8_t>(value);
    const std::array<uint8_t, kChannels> texel = {byte, byte, byte, byte};
    const float channel = TexelChannel(byte);
    std::array<float, 3> color = {channel, channel, channel};
    if (tinting.colorSource == ColorSource::BlendedTextureTimesVertex) {
      color = PulledToward(texel.data(), tinting.blendColor);
    }
    bytes.channels[0][byte] = ToByte(color[0] * tint.r);
    bytes.channels[1][byte] = ToByte(color[1] * tint.g);
    bytes.channels[2][byte] = ToByte(color[2] * tint.b);
    // The test of alpha sees the product before it is rounded to a byte.
    const float alpha = channel * tint.a;
    bytes.channels[kAlpha][byte] = ToByte(alpha);
    const bool changes = bytes.channels[kAlpha][byte] != 0 || !tinting.clearChangesNothing;
    bytes.passes[byte] = changes && PassesAlphaTest(tinting.alphaTest, alpha);
  }
  return bytes;
}

PixelRect SoftCompositor::Triangle::Bounds(const PixelRect& allowed) const {
  const auto& [xs, ys] = corners;
  const int64_t left = std::min({xs[0], xs[1], xs[2]});
  const int64_t right = std::max({xs[0], xs[1], xs[2]});
  const int64_t bottom = std::min({ys[0], ys[1], ys[2]});
  const int64_t top = std::max({ys[0], ys[1], ys[2]});
  const int firstColumn = static_cast<int>(left >> kSubpixelBits);
  const int endColumn = static_cast<int>(right >> kSubpixelBits) + 1;
  const int firstRow = static_cast<int>(bottom >> kSubpixelBits);
  const int endRow = static_cast<int>(top >> kSubpixelBits) + 1;
  return Intersection({firstColumn, firstRow, endColumn - firstColumn, endRow - firstRow}, allowed);
}

// Where a triangle's edge runs through a pixel's centre, the renderer takes the pixel for the
// triangle on its left or lower side: it fills left and bottom edges, never right and top ones.
void SoftCompositor::Triangle::ForEachCovered(const PixelRect& allowed,
                                              const std::function<void(int, int)>& covered) const {
  if (!covers) return;
  const auto& [xs, ys] = corners;
  const PixelRect bounds = Bounds(allowed);
  if (IsEmpty(bounds)) return;
  const int firstColumn = bounds.x;
  const int endColumn = bounds.x + bounds.width;
  const int firstRow = bounds.y;
  const int endRow = bounds.y + bounds.height;
  // Each edge goes round the triangle anticlockwise, so that the inside lies on its left.
  struct Edge {
    int64_t x = 0;
    int64_t y = 0;
    int64_t dx = 0;
    int64_t dy = 0;
    bool fillsItsPixels = false;
  };
  std::array<Edge, kTriangleCorners> edges;
  for (size_t from = 0; from < kTriangleCorners; ++from) {
    const size_t to = (from + 1) % kTriangleCorners;
    const int64_t dx = xs[to] - xs[from];
    const int64_t dy = ys[to] - ys[from];
    // Going down, the inside lies to its right: a left edge; going right, above: a bottom one.
    edges[from] = {xs[from], ys[from], dx, dy, dy < 0 || (dy == 0 && dx > 0)};
  }
  const auto inside = [&](int64_t x, int64_t y) {
    return std::ranges::all_of(edges, [&](const Edge& edge) {
      const int64_t side = edge.dx * (y - edge.y) - edge.dy * (x - edge.x);
      return side > 0 || (side == 0 && edge.fillsItsPixels);
    });
  };
  for (int y = firstRow; y < endRow; ++y) {
    const int64_t centreY = (int64_t{y} << kSubpixelBits) + kHalfPixelInSubpixels;
    for (int x = firstColumn; x < endColumn; ++x) {
      const int64_t centreX = (int64_t{x} << kSubpixelBits) + kHalfPixelInSubpixels;
      if (inside(centreX, centreY)) covered(x, y);
    }
  }
}

// Each covered pixel is a row of one, shaded as a quad's pixels are.
void SoftCompositor::DrawTriangle(const Triangle& triangle, const DrawCall& call,
                                  const std::optional<TexelsOf>& texels, const PixelRect& allowed) {
  SoftQuadRows fragment = {.columns = 1, .depth = WindowDepth(triangle.z)};
  const Shading shading = ShadingOf(call);
  if (!ShadeFragments(call, shading, triangle.tint, fragment)) return;
  constexpr int kFirstTexel = 0;
  fragment.texelOffsets = &kFirstTexel;
  // Each fragment's texel comes as its colour, looked up already.
  const RowFill fill =
      RowFillFor(DepthUseOf(call.state), call.state.blending, shading, TexelBytes::Colors);
  if (triangle.covers) change_.Keep(triangle.Bounds(allowed), rgba_);
  triangle.ForEachCovered(allowed, [&](int x, int y) {
    const size_t at = static_cast<size_t>(y) * width_ + x;
    const uint8_t* texel =
        triangle.texture ? TexelAt(*texels, triangle.texture->At(x, y)) : nullptr;
    fill(fragment, texel, rgba_.data() + at * kChannels, depth_.data() + at);
  });
}

void SoftCompositor::Clear(const ClearRequest& request, const PixelRect& colorArea,
                           const PixelRect& depthArea) {
  const PixelRect whole = {0, 0, width_, height_};
  if (request.color) {
    const PixelRect area = Intersection(colorArea, whole);
    const std::array<uint8_t, kChannels> color = BytesOf(*request.color);
    change_.Keep(area, rgba_);
    for (int y = area.y; y < area.y + area.height; ++y) {
      uint8_t* pixel = rgba_.data() + (static_cast<size_t>(y) * width_ + area.x) * kChannels;
      for (int x = 0; x < area.width; ++x, pixel += kChannels) {
        std::copy(color.begin(), color.end(), pixel);
      }
    }
  }
  if (request.depth) {
    const PixelRect area = Intersection(depthArea, whole);
    for (int y = area.y; y < area.y + area.height; ++y) {
      const auto row = depth_.begin() + static_cast<ptrdiff_t>(y) * width_ + area.x;
      std::fill(row, row + area.width, kFarthestDepth);
    }
  }
}

std::vector<PixelRect> SoftCompositor::TakeChanged() { return change_.TakeChanged(rgba_); }

}  // namespace platform
