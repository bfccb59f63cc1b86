#include "platform/gpu/held/depth_cover.h"

#include <algorithm>
#include <cmath>

#include "platform/gpu/placed_geometry.h"

namespace platform {
namespace {

// Beyond these, noting and testing would cost more than the frames they save.
constexpr size_t kMostCovers = 256;
constexpr int64_t kMostTestedPixels = 64 * 64;
// The depth buffer keeps 24 bits over twice the depth range, a step of about 0.18; a draw must lie
// this much farther than a cover to be hidden by it, whatever the rounding on the way.
constexpr float kDepthMargin = 16;

float Clamped(float depth) { return std::clamp(depth, -kDepthRange, kDepthRange); }

bool AllOpaque(std::span<const Vertex> vertices) {
  return std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color.a == 1; });
}

// A fragment's alpha is the texel's alpha times the vertex's, or the vertex's alone.
bool SamplesTexture(ColorSource source) { return source != ColorSource::Vertex; }

// Where the fragments of a call's quads write their depth for certain.
enum class DepthWritten {
  Uncertain,
  Everywhere,
  OnOpaqueTexels,
};

DepthWritten DepthWrittenBy(const DrawCall& call) {
  const RenderState& state = call.state;
  const bool writes = call.primitive == Primitive::Triangles && state.depthTest &&
                      state.depthWrite && state.stencil == Stencil::Off;
  if (!writes || state.alphaTest == AlphaTest::Translucent) return DepthWritten::Uncertain;
  if (state.alphaTest == AlphaTest::Off) return DepthWritten::Everywhere;
  if (!AllOpaque(call.vertices)) return DepthWritten::Uncertain;
  if (!SamplesTexture(state.colorSource)) return DepthWritten::Everywhere;
  const Texture* texture = call.texture;
  const bool mappable = texture && !texture->IsRenderTarget() && texture->Width() > 0 &&
                        texture->Height() > 0 && texture->Filter() == TextureFilter::Nearest &&
                        texture->Wrap() == TextureWrap::Clamp;
  return mappable ? DepthWritten::OnOpaqueTexels : DepthWritten::Uncertain;
}

}  // namespace

void DepthCover::Note(const DrawCall& call, const TexturePtr& texture,
                      const std::optional<PixelRect>& drawArea, int width, int height,
                      QuadShapes& shapes) {
  const DepthWritten written = DepthWrittenBy(call);
  if (written == DepthWritten::Uncertain) return;
  const bool mapsTexels = written == DepthWritten::OnOpaqueTexels;
  if (mapsTexels && !texture) return;
  const TexturePtr mapped = mapsTexels ? texture : nullptr;
  const PixelRect whole = {0, 0, width, height};
  const PixelRect allowed = drawArea ? Intersection(*drawArea, whole) : whole;
  if (call.indices.size() % kQuadTriangles.size() != 0) return;
  const size_t quads = call.indices.size() / kQuadTriangles.size();
  for (size_t nth = 0; nth < quads && covers_.size() < kMostCovers; ++nth) {
    if (const QuadShape* shape = shapes.Of(call, nth)) NoteQuad(*shape, mapped, allowed);
  }
}

void DepthCover::NoteQuad(const QuadShape& shape, const TexturePtr& mapped,
                          const PixelRect& allowed) {
  if (!shape.inside) return;
  Cover cover = {.pixels = Intersection(*shape.inside, allowed), .texture = mapped};
  if (IsEmpty(cover.pixels)) return;
  if (mapped) {
    cover.map = shape.map;
    if (!cover.map) return;
  }
  const DepthBounds& depth = shape.depth;
  if (std::isnan(depth.farthest) || std::isinf(depth.farthest)) return;
  cover.farthest = Clamped(depth.farthest);
  const CoverPlace place = {
      .farthest = cover.farthest, .pixels = cover.pixels, .cover = covers_.size()};
  covers_.push_back(std::move(cover));
  const auto after = std::ranges::upper_bound(byDepth_, place.farthest, {}, &CoverPlace::farthest);
  byDepth_.insert(after, place);
}

bool DepthCover::Hides(const DrawCall& call, const PixelRect& reach) const {
  const RenderState& state = call.state;
  const bool writesStencil =
      state.stencil == Stencil::WriteOne || state.stencil == Stencil::WriteZero;
  if (!state.depthTest || writesStencil || IsEmpty(reach)) return false;
  if (int64_t{reach.width} * reach.height > kMostTestedPixels) return false;
  const Transform& transform = call.transform ? *call.transform : kIdentityTransform;
  const DepthBounds depth = DepthBoundsOf(call.vertices, transform);
  if (std::isnan(depth.nearest)) return false;
  const float nearest = Clamped(depth.nearest);
  std::vector<const Cover*>& nearer = nearer_;
  nearer.clear();
  std::optional<PixelRect> around;
  for (const CoverPlace& place : byDepth_) {
    const bool before = place.farthest + kDepthMargin < nearest;
    if (!before) break;  // and so are all that follow, which lie as far or farther
    if (!Meets(place.pixels, reach)) continue;
    nearer.push_back(&covers_[place.cover]);
    around = Union(around, place.pixels);
  }
  // Most draws that are not hidden reach beyond all that lies nearer, and need no pixel tested.
  if (!around || !HoldsAll(*around, reach)) return false;
  return CoversEveryPixel(nearer, reach);
}

// A cover, with the texels that each column and row of the tested pixels samples through its map,
// each found when first asked for: a pixel outside of all covers ends the test, and then most of
// them are never asked for.
class DepthCover::SampledCover {
 public:
  SampledCover(const Cover& cover, const PixelRect& reach)
      : cover_(&cover),
        tested_(Intersection(cover.pixels, reach)),
        columns_(cover.map ? size_t(tested_.width) : 0),
        rows_(cover.map ? size_t(tested_.height) : 0) {}

  // Whether the cover wrote its depth on the pixel: inside it, and where it samples opaque texels,
  // on each texel that the pixel's centre can sample.
  bool Covers(int x, int y) {
    const bool inside = x >= tested_.x && x < tested_.x + tested_.width && y >= tested_.y &&
                        y < tested_.y + tested_.height;
    if (!inside || !cover_->map) return inside;
    const Texture& texture = *cover_->texture;
    std::optional<TexelSpan>& columns = columns_[size_t(x - tested_.x)];
    if (!columns) columns = ColumnsSampledAt(*cover_->map, x, texture.Width());
    std::optional<TexelSpan>& rows = rows_[size_t(y - tested_.y)];
    if (!rows) rows = RowsSampledAt(*cover_->map, y, texture.Height());
    return OpaqueThroughout(texture.Opaque(), *columns, *rows);
  }

 private:
  const Cover* cover_ = nullptr;
  PixelRect tested_;
  std::vector<std::optional<TexelSpan>> columns_;
  std::vector<std::optional<TexelSpan>> rows_;
};

bool DepthCover::CoversEveryPixel(std::span<const Cover* const> nearer, const PixelRect& reach) {
  std::vector<SampledCover> sampled;
  sampled.reserve(nearer.size());
  for (const Cover* cover : nearer) sampled.emplace_back(*cover, reach);
  for (int y = reach.y; y < reach.y + reach.height; ++y) {
    for (int x = reach.x; x < reach.x + reach.width; ++x) {
      const auto covers = [&](SampledCover& cover) { return cover.Covers(x, y); };
      if (std::ranges::none_of(sampled, covers)) return false;
    }
  }
  return true;
}

}  // namespace platform
