#include "platform/engine/soft_compositor.h"

#include <algorithm>
#include <array>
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

bool UsesTint(const DrawCall& call) {
  return call.state.colorSource == ColorSource::Vertex ||
         call.state.colorSource == ColorSource::TextureTimesVertex;
}

// The states whose every step it takes as the renderer does.
bool IsComposable(const DrawCall& call) {
  const RenderState& state = call.state;
  const bool blends = state.blending == Blending::Off || state.blending == Blending::Alpha;
  const bool colors = state.colorSource != ColorSource::BlendedTextureTimesVertex;
  // Without its test, the renderer writes no depth either.
  const bool depth = state.depthTest || !state.depthWrite;
  return call.primitive == Primitive::Triangles && state.stencil == Stencil::Off && blends &&
         colors && depth;
}

// The first pixel whose centre lies at or beyond `edge`, along one axis.
int FirstCentreFrom(float edge) { return static_cast<int>(std::ceil(edge - kPixelCentre)); }

}  // namespace

// An upright rectangle whose texture coordinates run along its sides: u along x, v along y.
struct SoftCompositor::Quad {
  float left = 0;
  float right = 0;
  float bottom = 0;
  float top = 0;
  float uLeft = 0;
  float uRight = 0;
  float vBottom = 0;
  float vTop = 0;
  float z = 0;
  Color tint;

  static std::optional<Quad> Of(const std::array<Vertex, kQuadCornerCount>& corners,
                                const Transform& transform);
};

std::optional<SoftCompositor::Quad> SoftCompositor::Quad::Of(
    const std::array<Vertex, kQuadCornerCount>& corners, const Transform& transform) {
  std::array<float, kQuadCornerCount> xs;
  std::array<float, kQuadCornerCount> ys;
  for (size_t corner = 0; corner < kQuadCornerCount; ++corner) {
    xs[corner] = PlacedX(corners[corner], transform);
    ys[corner] = PlacedY(corners[corner], transform);
    if (!std::isfinite(xs[corner]) || !std::isfinite(ys[corner])) return std::nullopt;
  }
  Quad quad = {.left = *std::ranges::min_element(xs),
               .right = *std::ranges::max_element(xs),
               .bottom = *std::ranges::min_element(ys),
               .top = *std::ranges::max_element(ys),
               .z = PlacedZ(corners[0], transform),
               .tint = corners[0].color};
  bool found[kQuadCornerCount] = {};  // u at the left, u at the right, v at the bottom, at the top
  const auto take = [](bool& known, float& kept, float value) {
    if (known && kept != value) return false;
    known = true;
    kept = value;
    return true;
  };
  for (size_t corner = 0; corner < kQuadCornerCount; ++corner) {
    const Vertex& vertex = corners[corner];
    const bool onSides = (xs[corner] == quad.left || xs[corner] == quad.right) &&
                         (ys[corner] == quad.bottom || ys[corner] == quad.top);
    if (!onSides || PlacedZ(vertex, transform) != quad.z || !(vertex.color == quad.tint)) {
      return std::nullopt;
    }
    const bool atLeft = xs[corner] == quad.left;
    const bool atBottom = ys[corner] == quad.bottom;
    if (!take(found[atLeft ? 0 : 1], atLeft ? quad.uLeft : quad.uRight, vertex.u)) {
      return std::nullopt;
    }
    if (!take(found[atBottom ? 2 : 3], atBottom ? quad.vBottom : quad.vTop, vertex.v)) {
      return std::nullopt;
    }
  }
  if (!std::ranges::all_of(found, [](bool known) { return known; })) return std::nullopt;
  return quad;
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
  const size_t cornerCount = call.indices.empty() ? call.vertices.size() : call.indices.size();
  if (cornerCount % std::size(kQuadTriangles) != 0) return false;
  const Transform& transform = call.transform ? *call.transform : kIdentityTransform;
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
  for (size_t nth = 0; nth < cornerCount / std::size(kQuadTriangles); ++nth) {
    const std::optional<std::array<Vertex, 4>> corners =
        QuadCorners(call.vertices, call.indices, nth);
    if (!corners) throw std::invalid_argument("a draw that cannot be composed");
    const std::optional<Quad> quad = Quad::Of(*corners, transform);
    if (!quad) throw std::invalid_argument("a draw that cannot be composed");
    DrawQuad(*quad, call, texels, inside);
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
      std::array<uint8_t, kChannels> source = flat;
      float alpha = tint.a;
      if (textured) {
        const uint8_t* texel =
            texelRow + static_cast<size_t>(columns_[x - firstColumn]) * kChannels;
        if (state.colorSource == ColorSource::Texture) {
          std::copy_n(texel, kChannels, source.begin());
          alpha = ToChannel(texel[kAlpha]);
        } else {
          const std::array<float, kChannels> tinted = {
              ToChannel(texel[0]) * tint.r, ToChannel(texel[1]) * tint.g,
              ToChannel(texel[2]) * tint.b, ToChannel(texel[kAlpha]) * tint.a};
          std::ranges::transform(tinted, source.begin(), ToByte);
          alpha = tinted[kAlpha];
        }
      }
      if (!PassesAlphaTest(state.alphaTest, alpha)) continue;
      if (state.depthWrite) depth_[at] = depth;
      uint8_t* pixel = rgba_.data() + at * kChannels;
      if (state.blending == Blending::Off || source[kAlpha] == kFullByte) {
        std::copy(source.begin(), source.end(), pixel);
        continue;
      }
      const int sourceAlpha = source[kAlpha];
      const int rest = kFullByte - sourceAlpha;
      for (int channel = 0; channel < kAlpha; ++channel) {
        const int blended =
            TimesFraction(source[channel], sourceAlpha) + TimesFraction(pixel[channel], rest);
        pixel[channel] = static_cast<uint8_t>(std::min(blended, kFullByte));
      }
      const int alphaBlended = sourceAlpha + TimesFraction(pixel[kAlpha], rest);
      pixel[kAlpha] = static_cast<uint8_t>(std::min(alphaBlended, kFullByte));
    }
  }
  NoteChanged({firstColumn, firstRow, endColumn - firstColumn, endRow - firstRow});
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

void SoftCompositor::ReplaceRgba(std::span<const uint8_t> rgba) {
  if (rgba.size() != rgba_.size()) throw std::invalid_argument("a colour of another size");
  std::ranges::copy(rgba, rgba_.begin());
}

std::optional<PixelRect> SoftCompositor::TakeChanged() {
  return std::exchange(changed_, std::nullopt);
}

void SoftCompositor::NoteChanged(const PixelRect& area) {
  changed_ = GlWrittenArea::Union(changed_, area);
}

}  // namespace platform
