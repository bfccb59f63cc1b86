#include "platform/engine/soft_compositor.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <stdexcept>

#include "platform/engine/gl_written_area.h"

namespace platform {
namespace {

constexpr int kChannels = 4;
constexpr int kAlpha = 3;
constexpr int kFullByte = 255;
constexpr float kPixelCentre = 0.5f;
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

float ToChannel(uint8_t byte) { return static_cast<float>(byte) / kFullByte; }

// The renderer reads a texel's byte as a fraction of 255 held to 11 significant bits, the rest cut
// off, and only then multiplies it by the tint: a fade rounds by that value, not by the exact one.
float TexelChannel(uint8_t byte) {
  constexpr uint32_t kDroppedBits = 13;  // of the 23 that a float keeps after its leading one
  constexpr uint32_t kKept = ~((uint32_t{1} << kDroppedBits) - 1);
  return std::bit_cast<float>(std::bit_cast<uint32_t>(ToChannel(byte)) & kKept);
}

// A product of two bytes that stand for fractions of 255, divided by 255 as the renderer's
// blending does: by 256, after adding a 256th, and rounded.
int TimesFraction(int value, int fraction) {
  constexpr int kHalf = 128;
  constexpr int kByteBits = 8;
  const int product = value * fraction;
  return (product + (product >> kByteBits) + kHalf) >> kByteBits;
}

uint32_t WindowDepth(float placedZ) {
  const float device = std::clamp(placedZ * (1 / kDepthRange), -1.0f, 1.0f);
  const float window = device * 0.5f + 0.5f;
  return static_cast<uint32_t>(std::nearbyint(window * kDepthSteps));
}

bool PassesAlphaTest(AlphaTest test, float alpha) {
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

bool SamplesTexture(const DrawCall& call) {
  return call.texture && call.state.colorSource != ColorSource::Vertex;
}

bool UsesTint(const DrawCall& call) { return call.state.colorSource != ColorSource::Texture; }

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
  return texels.rgba.data() + (static_cast<size_t>(row) * texels.width + column) * kChannels;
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

// The renderer places corners on a grid of 256ths of a pixel before it finds the pixels that a
// triangle covers.
constexpr int kSubpixelBits = 8;
constexpr int kSubpixels = 1 << kSubpixelBits;
constexpr int64_t kHalfPixel = kSubpixels / 2;
// Far enough beyond any target that a corner's place stays exact in 64 bits.
constexpr float kMostPlace = 1 << 20;
constexpr int kFarPixel = 1 << 21;  // beyond any corner

int64_t Snapped(float place) { return std::llround(place * kSubpixels); }

// The first pixel whose centre lies at or beyond `edge`, along one axis.
int FirstCentreFrom(float edge) {
  const int64_t snapped = Snapped(edge) - kHalfPixel;
  // The ceiling of the snapped edge less half a pixel, in whole pixels.
  return static_cast<int>(-((-snapped) >> kSubpixelBits));
}

bool WithinPlaces(float x, float y) {
  return std::isfinite(x) && std::isfinite(y) && std::abs(x) < kMostPlace &&
         std::abs(y) < kMostPlace;
}

// Quads come with indices that pair their triangles.
bool IsQuadDraw(const DrawCall& call, size_t cornerCount) {
  return !call.indices.empty() && cornerCount % std::size(kQuadTriangles) == 0;
}

}  // namespace

// An upright rectangle whose texture coordinates run along its sides, with one depth and tint.
struct SoftCompositor::Quad : PlacedQuad {
  float z = 0;
  Color tint;

  static std::optional<Quad> Of(const std::array<Vertex, kQuadCornerCount>& corners,
                                const Transform& transform);
};

std::optional<SoftCompositor::Quad> SoftCompositor::Quad::Of(
    const std::array<Vertex, kQuadCornerCount>& corners, const Transform& transform) {
  const float z = PlacedZ(corners[0], transform);
  const Color tint = corners[0].color;
  for (const Vertex& corner : corners) {
    const bool placeable = WithinPlaces(PlacedX(corner, transform), PlacedY(corner, transform));
    if (!placeable || PlacedZ(corner, transform) != z || !(corner.color == tint)) {
      return std::nullopt;
    }
  }
  const std::optional<PlacedQuad> placed = PlaceQuad(corners, transform);
  if (!placed) return std::nullopt;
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
  Triangle triangle = {.z = PlacedZ(opening, transform),
                       .tint = opening.color,
                       .color = {ToByte(opening.color.r), ToByte(opening.color.g),
                                 ToByte(opening.color.b), ToByte(opening.color.a)},
                       .alpha = opening.color.a};
  std::array<std::array<double, 2>, kTriangleCorners> places;
  for (size_t corner = 0; corner < kTriangleCorners; ++corner) {
    const Vertex& vertex = *corners[corner];
    const float x = PlacedX(vertex, transform);
    const float y = PlacedY(vertex, transform);
    if (!WithinPlaces(x, y) || PlacedZ(vertex, transform) != triangle.z ||
        !(vertex.color == opening.color)) {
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
      depth_(static_cast<size_t>(width) * height, kFarthestDepth) {}

bool SoftCompositor::CanCompose(const DrawCall& call, const std::optional<TexelsOf>& texels) {
  if (!IsComposable(call)) return false;
  if (SamplesTexture(call)) {
    const bool nearest = call.texture->Filter() == TextureFilter::Nearest &&
                         call.texture->Wrap() == TextureWrap::Clamp;
    if (!texels || !nearest || texels->width <= 0 || texels->height <= 0) return false;
  }
  const Transform& transform = call.transform ? *call.transform : kIdentityTransform;
  // Other triangles of one tint each: the frames of a selection, and pictures that are turned.
  return AllQuads(call, transform) || AllTriangles(call, texels, transform);
}

bool SoftCompositor::AllTriangles(const DrawCall& call, const std::optional<TexelsOf>& texels,
                                  const Transform& transform) {
  const size_t cornerCount = call.indices.empty() ? call.vertices.size() : call.indices.size();
  if (cornerCount % kTriangleCorners != 0) return false;
  for (size_t first = 0; first < cornerCount; first += kTriangleCorners) {
    const std::optional<Triangle> triangle = Triangle::Of(call, first, transform);
    if (!triangle) return false;
    if (triangle->texture && !SamplesClearOfTexelEdges(*triangle, *texels)) return false;
  }
  return true;
}

// The renderer finds a pixel's texel in floats of its own order, which can fall to the other side
// of a texel's edge than the exact plane where a centre lies that close to it; so a turned
// picture is only composed where none does. The check walks every pixel, so a triangle that spans
// more than a picture's worth of them is left to the renderer.
bool SoftCompositor::SamplesClearOfTexelEdges(const Triangle& triangle, const TexelsOf& texels) {
  constexpr double kTexelEdgeMargin = 1.0 / 4096;
  constexpr int64_t kMostCheckedSide = 512;
  const auto& [xs, ys] = triangle.corners;
  const auto [left, right] = std::minmax({xs[0], xs[1], xs[2]});
  const auto [bottom, top] = std::minmax({ys[0], ys[1], ys[2]});
  if (std::max(right - left, top - bottom) > kMostCheckedSide * kSubpixels) return false;
  const std::array<int, 2> sizes = {texels.width, texels.height};
  const auto nearAnEdge = [&](const std::array<double, 2>& coordinates) {
    for (size_t axis = 0; axis < sizes.size(); ++axis) {
      const double place = coordinates[axis] * sizes[axis];
      const double edge = std::round(place);
      // Beyond the first and last edges the clamp takes the same texel either way.
      const bool inner = edge > 0 && edge < sizes[axis];
      if (inner && std::abs(place - edge) < kTexelEdgeMargin) return true;
    }
    return false;
  };
  bool clear = true;
  const PixelRect everywhere = {-kFarPixel, -kFarPixel, 2 * kFarPixel, 2 * kFarPixel};
  triangle.ForEachCovered(everywhere, [&](int x, int y) {
    if (nearAnEdge(triangle.texture->At(x, y))) clear = false;
  });
  return clear;
}

bool SoftCompositor::AllQuads(const DrawCall& call, const Transform& transform) {
  const size_t cornerCount = call.indices.empty() ? call.vertices.size() : call.indices.size();
  if (!IsQuadDraw(call, cornerCount)) return false;
  for (size_t nth = 0; nth < cornerCount / std::size(kQuadTriangles); ++nth) {
    const std::optional<std::array<Vertex, 4>> corners =
        QuadCorners(call.vertices, call.indices, nth);
    if (!corners || !Quad::Of(*corners, transform)) return false;
  }
  return true;
}

void SoftCompositor::Draw(const DrawCall& call, const std::optional<TexelsOf>& texels,
                          const PixelRect& allowed) {
  const PixelRect inside = Intersection(allowed, {0, 0, width_, height_});
  if (IsEmpty(inside)) return;
  const Transform& transform = call.transform ? *call.transform : kIdentityTransform;
  const size_t cornerCount = call.indices.empty() ? call.vertices.size() : call.indices.size();
  if (AllQuads(call, transform)) {
    for (size_t nth = 0; nth < cornerCount / std::size(kQuadTriangles); ++nth) {
      const std::array<Vertex, 4> corners = *QuadCorners(call.vertices, call.indices, nth);
      DrawQuad(*Quad::Of(corners, transform), call, texels, inside);
    }
    return;
  }
  for (size_t first = 0; first < cornerCount; first += kTriangleCorners) {
    const std::optional<Triangle> triangle = Triangle::Of(call, first, transform);
    if (!triangle) throw std::invalid_argument("a draw that cannot be composed");
    DrawTriangle(*triangle, call, texels, inside);
  }
}

void SoftCompositor::DrawQuad(const Quad& quad, const DrawCall& call,
                              const std::optional<TexelsOf>& texels, const PixelRect& allowed) {
  const int firstColumn = std::max(FirstCentreFrom(quad.left), allowed.x);
  const int endColumn = std::min(FirstCentreFrom(quad.right), allowed.x + allowed.width);
  const int firstRow = std::max(FirstCentreFrom(quad.bottom), allowed.y);
  const int endRow = std::min(FirstCentreFrom(quad.top), allowed.y + allowed.height);
  if (endColumn <= firstColumn || endRow <= firstRow) return;

  const RenderState& state = call.state;
  const bool textured = SamplesTexture(call);
  const Color tint = UsesTint(call) ? quad.tint : Color{};
  const uint32_t depth = WindowDepth(quad.z);
  // Where the texture coordinate of a pixel's centre falls, one axis at a time.
  const auto texelAt = [](float centre, float from, float to, float coordFrom, float coordTo,
                          int texels) {
    const float perPixel = (coordTo - coordFrom) / (to - from);
    const float coordinate = coordFrom + (centre - from) * perPixel;
    const int texel = static_cast<int>(std::floor(coordinate * static_cast<float>(texels)));
    return std::clamp(texel, 0, texels - 1);
  };
  if (textured) {
    columns_.resize(static_cast<size_t>(endColumn - firstColumn));
    for (int x = firstColumn; x < endColumn; ++x) {
      columns_[x - firstColumn] = texelAt(static_cast<float>(x) + kPixelCentre, quad.left,
                                          quad.right, quad.uLeft, quad.uRight, texels->width);
    }
  }
  const std::array<uint8_t, kChannels> flat = {ToByte(tint.r), ToByte(tint.g), ToByte(tint.b),
                                               ToByte(tint.a)};
  // A texel's own alpha passes the test or not whatever else it shows, so the test is reckoned
  // once for each alpha.
  const bool untinted = textured && state.colorSource == ColorSource::Texture;
  std::array<bool, kFullByte + 1> passesAt = {};
  if (untinted) {
    for (int alpha = 0; alpha <= kFullByte; ++alpha) {
      passesAt[alpha] = PassesAlphaTest(state.alphaTest, TexelChannel(static_cast<uint8_t>(alpha)));
    }
  }
  for (int y = firstRow; y < endRow; ++y) {
    const uint8_t* texelRow = nullptr;
    if (textured) {
      const int row = texelAt(static_cast<float>(y) + kPixelCentre, quad.bottom, quad.top,
                              quad.vBottom, quad.vTop, texels->height);
      texelRow = texels->rgba.data() + static_cast<size_t>(row) * texels->width * kChannels;
    }
    const size_t rowStart = static_cast<size_t>(y) * width_;
    for (int x = firstColumn; x < endColumn; ++x) {
      const size_t at = rowStart + x;
      if (state.depthTest && depth > depth_[at]) continue;
      if (!textured) {
        WriteFragment(at, flat, tint.a, depth, state);
        continue;
      }
      const uint8_t* texel = texelRow + static_cast<size_t>(columns_[x - firstColumn]) * kChannels;
      if (!untinted) {
        WriteTexel(at, texel, tint, depth, state);
        continue;
      }
      if (!passesAt[texel[kAlpha]]) continue;
      std::array<uint8_t, kChannels> source;
      std::copy_n(texel, kChannels, source.begin());
      Blend(at, source, depth, state);
    }
  }
  NoteChanged({firstColumn, firstRow, endColumn - firstColumn, endRow - firstRow});
}

// Where a triangle's edge runs through a pixel's centre, the renderer takes the pixel for the
// triangle on its left or lower side: it fills left and bottom edges, never right and top ones.
void SoftCompositor::Triangle::ForEachCovered(const PixelRect& allowed,
                                              const std::function<void(int, int)>& covered) const {
  if (!covers) return;
  const auto& [xs, ys] = corners;
  const int64_t left = std::min({xs[0], xs[1], xs[2]});
  const int64_t right = std::max({xs[0], xs[1], xs[2]});
  const int64_t bottom = std::min({ys[0], ys[1], ys[2]});
  const int64_t top = std::max({ys[0], ys[1], ys[2]});
  const int firstColumn = std::max(static_cast<int>(left >> kSubpixelBits), allowed.x);
  const int endColumn =
      std::min(static_cast<int>(right >> kSubpixelBits) + 1, allowed.x + allowed.width);
  const int firstRow = std::max(static_cast<int>(bottom >> kSubpixelBits), allowed.y);
  const int endRow =
      std::min(static_cast<int>(top >> kSubpixelBits) + 1, allowed.y + allowed.height);
  if (endColumn <= firstColumn || endRow <= firstRow) return;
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
    const int64_t centreY = (int64_t{y} << kSubpixelBits) + kHalfPixel;
    for (int x = firstColumn; x < endColumn; ++x) {
      const int64_t centreX = (int64_t{x} << kSubpixelBits) + kHalfPixel;
      if (inside(centreX, centreY)) covered(x, y);
    }
  }
}

void SoftCompositor::DrawTriangle(const Triangle& triangle, const DrawCall& call,
                                  const std::optional<TexelsOf>& texels, const PixelRect& allowed) {
  const RenderState& state = call.state;
  const uint32_t depth = WindowDepth(triangle.z);
  const Color tint = UsesTint(call) ? triangle.tint : Color{};
  std::optional<PixelRect> changed;
  triangle.ForEachCovered(allowed, [&](int x, int y) {
    const size_t at = static_cast<size_t>(y) * width_ + x;
    if (state.depthTest && depth > depth_[at]) return;
    if (triangle.texture) {
      WriteTexel(at, TexelAt(*texels, triangle.texture->At(x, y)), tint, depth, state);
    } else {
      WriteFragment(at, triangle.color, triangle.alpha, depth, state);
    }
    changed = GlWrittenArea::Union(changed, {x, y, 1, 1});
  });
  if (changed) NoteChanged(*changed);
}

void SoftCompositor::WriteTexel(size_t at, const uint8_t* texel, const Color& tint, uint32_t depth,
                                const RenderState& state) {
  std::array<float, 3> color = {TexelChannel(texel[0]), TexelChannel(texel[1]),
                                TexelChannel(texel[2])};
  if (state.colorSource == ColorSource::BlendedTextureTimesVertex) {
    color = PulledToward(texel, state.blendColor);
  }
  const std::array<float, kChannels> tinted = {color[0] * tint.r, color[1] * tint.g,
                                               color[2] * tint.b,
                                               TexelChannel(texel[kAlpha]) * tint.a};
  std::array<uint8_t, kChannels> source;
  std::ranges::transform(tinted, source.begin(), ToByte);
  WriteFragment(at, source, tinted[kAlpha], depth, state);
}

void SoftCompositor::WriteFragment(size_t at, const std::array<uint8_t, 4>& source, float alpha,
                                   uint32_t depth, const RenderState& state) {
  if (PassesAlphaTest(state.alphaTest, alpha)) Blend(at, source, depth, state);
}

void SoftCompositor::Blend(size_t at, const std::array<uint8_t, 4>& source, uint32_t depth,
                           const RenderState& state) {
  if (state.depthWrite) depth_[at] = depth;
  uint8_t* pixel = rgba_.data() + at * kChannels;
  const int sourceAlpha = source[kAlpha];
  if (state.blending == Blending::Add) {
    for (int channel = 0; channel < kAlpha; ++channel) {
      const int added = pixel[channel] + TimesFraction(source[channel], sourceAlpha);
      pixel[channel] = static_cast<uint8_t>(std::min(added, kFullByte));
    }
    const int alphaAdded = pixel[kAlpha] + TimesFraction(sourceAlpha, sourceAlpha);
    pixel[kAlpha] = static_cast<uint8_t>(std::min(alphaAdded, kFullByte));
    return;
  }
  if (state.blending == Blending::Off || sourceAlpha == kFullByte) {
    std::copy(source.begin(), source.end(), pixel);
    return;
  }
  const int rest = kFullByte - sourceAlpha;
  for (int channel = 0; channel < kAlpha; ++channel) {
    const int blended =
        TimesFraction(source[channel], sourceAlpha) + TimesFraction(pixel[channel], rest);
    pixel[channel] = static_cast<uint8_t>(std::min(blended, kFullByte));
  }
  const int alphaBlended = sourceAlpha + TimesFraction(pixel[kAlpha], rest);
  pixel[kAlpha] = static_cast<uint8_t>(std::min(alphaBlended, kFullByte));
}

void SoftCompositor::Clear(const ClearRequest& request, const PixelRect& colorArea,
                           const PixelRect& depthArea) {
  const PixelRect whole = {0, 0, width_, height_};
  if (request.color) {
    const PixelRect area = Intersection(colorArea, whole);
    const std::array<uint8_t, kChannels> color = {
        ToByte(request.color->r), ToByte(request.color->g), ToByte(request.color->b),
        ToByte(request.color->a)};
    for (int y = area.y; y < area.y + area.height; ++y) {
      uint8_t* pixel = rgba_.data() + (static_cast<size_t>(y) * width_ + area.x) * kChannels;
      for (int x = 0; x < area.width; ++x, pixel += kChannels) {
        std::copy(color.begin(), color.end(), pixel);
      }
    }
    if (!IsEmpty(area)) NoteChanged(area);
  }
  if (request.depth) {
    const PixelRect area = Intersection(depthArea, whole);
    for (int y = area.y; y < area.y + area.height; ++y) {
      const auto row = depth_.begin() + static_cast<ptrdiff_t>(y) * width_ + area.x;
      std::fill(row, row + area.width, kFarthestDepth);
    }
  }
}

std::vector<PixelRect> SoftCompositor::TakeChanged() { return std::exchange(changed_, {}); }

// Rectangles that meet are joined, so that the pixels of each go to the renderer once; past a
// few dozen, all are.
void SoftCompositor::NoteChanged(const PixelRect& area) {
  constexpr size_t kMostChangedAreas = 64;
  PixelRect joined = area;
  for (size_t nth = 0; nth < changed_.size();) {
    if (IsEmpty(Intersection(changed_[nth], joined))) {
      ++nth;
      continue;
    }
    joined = *GlWrittenArea::Union(joined, changed_[nth]);
    changed_[nth] = changed_.back();
    changed_.pop_back();
    nth = 0;
  }
  changed_.push_back(joined);
  if (changed_.size() <= kMostChangedAreas) return;
  std::optional<PixelRect> all;
  for (const PixelRect& changed : changed_) all = GlWrittenArea::Union(all, changed);
  changed_ = {*all};
}

}  // namespace platform
