#include "platform/gpu/held/color_cover.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/gpu/placed_geometry.h"

namespace platform {
namespace {

// Beyond this many rectangles of one cover, the rest of it is taken as not painted over: finding
// them would cost more than redrawing the few pixels that they hold.
constexpr size_t kMostRectangles = 32;

// Pixels from `first` to before `end` along a row.
struct Run {
  int first = 0;
  int end = 0;

  bool operator==(const Run&) const = default;
};

// Rows from `firstRow` on that have all had the same run of painted pixels.
struct OpenRectangle {
  Run run;
  int firstRow = 0;

  PixelRect EndingBefore(int row) const {
    return {run.first, firstRow, run.end - run.first, row - firstRow};
  }
};

// The texels that each column and row of an area's pixels sample through a cover's map; a row's
// only once it is asked for, since the search of a picture with many holes may stop early.
class SampledTexels {
 public:
  SampledTexels(const ColorCover& cover, const PixelRect& area)
      : opaque_(cover.texture->Opaque()),
        map_(*cover.map),
        textureHeight_(cover.texture->Height()),
        area_(area) {
    columns_.reserve(size_t(area.width));
    for (int x = area.x; x < area.x + area.width; ++x) {
      columns_.push_back(ColumnsSampledAt(map_, x, cover.texture->Width()));
    }
    // The map runs one way along the row, so its ends bound the texels sampled. Where both ends
    // start at one texel, the way shows in where they end.
    const TexelSpan& leftmost = columns_.front();
    const TexelSpan& rightmost = columns_.back();
    rising_ = leftmost.first != rightmost.first ? leftmost.first < rightmost.first
                                                : leftmost.last <= rightmost.last;
    const TexelSpan& lowest = rising_ ? leftmost : rightmost;
    const TexelSpan& highest = rising_ ? rightmost : leftmost;
    opaqueColumns_.firstColumn = lowest.first;
    opaqueColumns_.columns = highest.last - lowest.first + 1;
  }

  // The runs of pixels in row `y` that sample only opaque texels. Rows of pixels that sample the
  // same rows of texels have the same runs, so they are found once.
  const std::vector<Run>& PaintedRuns(int y) {
    const TexelSpan rows = RowsSampledAt(map_, y, textureHeight_);
    const bool sameRows =
        runsOfRows_ && runsOfRows_->first == rows.first && runsOfRows_->last == rows.last;
    if (sameRows) return runs_;
    runsOfRows_ = rows;
    opaque_.OpaqueInEveryRow(rows.first, rows.last, opaqueColumns_);
    FindPixelsOfOpaqueColumns();
    JoinTouchingPixels();
    return runs_;
  }

 private:
  // Each run of opaque columns holds the texels of a run of pixels, found by bisection, since
  // the columns that the pixels sample only rise, or only fall, from pixel to pixel.
  void FindPixelsOfOpaqueColumns() {
    pieces_.clear();
    const ColumnBits& opaque = opaqueColumns_;
    for (int first = opaque.NextSet(0); first < opaque.columns;) {
      const int end = opaque.NextClear(first);
      const Run pixels = PixelsWithin(opaque.firstColumn + first, opaque.firstColumn + end - 1);
      if (pixels.first < pixels.end) pieces_.push_back(pixels);
      first = opaque.NextSet(end);
    }
    if (!rising_) std::ranges::reverse(pieces_);
  }

  // The pixels whose texels all lie from column `first` to `last`.
  Run PixelsWithin(int first, int last) const {
    const auto startsWithin = [&](const TexelSpan& columns) { return columns.first >= first; };
    const auto endsWithin = [&](const TexelSpan& columns) { return columns.last <= last; };
    const auto startsBefore = [&](const TexelSpan& columns) { return !startsWithin(columns); };
    const auto endsBeyond = [&](const TexelSpan& columns) { return !endsWithin(columns); };
    const auto begin = columns_.begin();
    const auto from = rising_ ? std::ranges::partition_point(columns_, startsBefore)
                              : std::ranges::partition_point(columns_, endsBeyond);
    const auto to = rising_ ? std::ranges::partition_point(columns_, endsWithin)
                            : std::ranges::partition_point(columns_, startsWithin);
    return {area_.x + static_cast<int>(from - begin), area_.x + static_cast<int>(to - begin)};
  }

  // Pixels that sample texels on either side of a clear one that no pixel samples touch, and
  // make one run.
  void JoinTouchingPixels() {
    runs_.clear();
    for (const Run& piece : pieces_) {
      if (!runs_.empty() && runs_.back().end == piece.first) {
        runs_.back().end = piece.end;
      } else {
        runs_.push_back(piece);
      }
    }
  }

  const OpaqueTexels& opaque_;
  TexelMap map_;
  int textureHeight_ = 0;
  PixelRect area_;
  std::vector<TexelSpan> columns_;
  bool rising_ = true;  // the columns sampled, from the area's left pixel to its right
  // The columns of texels that the area samples, those opaque in the rows last asked for set.
  ColumnBits opaqueColumns_;
  std::optional<TexelSpan> runsOfRows_;
  std::vector<Run> pieces_;  // of each run of opaque columns, from the left
  std::vector<Run> runs_;    // of the rows last asked for
};

// Whether the pixels of `area` sample only opaque texels, as a quad of a whole wall does: the map
// runs one way along each side, so the area's first and last pixels bound the texels sampled.
bool SamplesOnlyOpaque(const ColorCover& cover, const PixelRect& area) {
  const Texture& texture = *cover.texture;
  const TexelSpan first = ColumnsSampledAt(*cover.map, area.x, texture.Width());
  const TexelSpan last = ColumnsSampledAt(*cover.map, area.x + area.width - 1, texture.Width());
  const TexelSpan bottom = RowsSampledAt(*cover.map, area.y, texture.Height());
  const TexelSpan top = RowsSampledAt(*cover.map, area.y + area.height - 1, texture.Height());
  const int left = std::min(first.first, last.first);
  const int right = std::max(first.last, last.last);
  const int lowest = std::min(bottom.first, top.first);
  const int highest = std::max(bottom.last, top.last);
  return texture.Opaque().AllOpaque({left, lowest, right - left + 1, highest - lowest + 1});
}

// Row by row, each run of painted pixels continues the rectangle of the same run in the row
// before, or starts one.
std::vector<PixelRect> OpaqueRectangles(const ColorCover& cover, const PixelRect& area) {
  SampledTexels sampled(cover, area);
  std::vector<PixelRect> found;
  std::vector<OpenRectangle> open;
  std::vector<OpenRectangle> continued;
  int row = area.y;
  for (; row < area.y + area.height; ++row) {
    if (found.size() + open.size() >= kMostRectangles) break;
    const std::vector<Run>& runs = sampled.PaintedRuns(row);
    continued.clear();
    for (const Run& run : runs) {
      const auto same = std::ranges::find(open, run, &OpenRectangle::run);
      continued.push_back(same == open.end() ? OpenRectangle{run, row} : *same);
    }
    for (const OpenRectangle& rectangle : open) {
      if (std::ranges::find(runs, rectangle.run) == runs.end()) {
        found.push_back(rectangle.EndingBefore(row));
      }
    }
    std::swap(open, continued);
  }
  for (const OpenRectangle& rectangle : open) found.push_back(rectangle.EndingBefore(row));
  return found;
}

bool HasOpaqueTint(const DrawCall& call) {
  return std::ranges::all_of(call.vertices,
                             [](const Vertex& vertex) { return vertex.color.a == 1; });
}

// A texture whose texels a quad's map can tell apart.
bool IsMappable(const Texture& texture) {
  return !texture.IsRenderTarget() && texture.Filter() == TextureFilter::Nearest &&
         texture.Wrap() == TextureWrap::Clamp;
}

// Whether a quad of the draw, or a triangle that is not of a quad, may sample a translucent texel.
bool MaySampleTranslucent(const DrawCall& call) {
  const Transform& transform = call.transform ? *call.transform : kIdentityTransform;
  const size_t quadIndices = kQuadTriangles.size();
  if (call.indices.empty() || call.indices.size() % quadIndices != 0) return true;
  const Texture& texture = *call.texture;
  for (size_t nth = 0; nth < call.indices.size() / quadIndices; ++nth) {
    const std::optional<std::array<Vertex, 4>> corners =
        QuadCorners(call.vertices, call.indices, nth);
    if (!corners) return true;
    const std::optional<TexelMap> map = TexelMapOf(*corners, kQuadTriangles, transform);
    if (!map) return true;
    const PixelRect texels = TexelsSampledBy(*map, texture.Width(), texture.Height());
    if (texture.Opaque().MayBeTranslucent(texels)) return true;
  }
  return false;
}

}  // namespace

// A fragment whose alpha is whole keeps nothing of what lay under it, blended or not, and passes
// every alpha test but the one that keeps only translucent fragments. Its alpha is the tint's,
// times the texel's where it samples a texture.
Painting PaintingOf(const DrawCall& call) {
  const RenderState& state = call.state;
  if (call.primitive != Primitive::Triangles || state.stencil != Stencil::Off) {
    return Painting::Nowhere;
  }
  if (state.blending == Blending::Off && state.alphaTest == AlphaTest::Off) {
    return Painting::WholeQuads;
  }
  const bool wholeAlphaReplaces =
      (state.blending == Blending::Off || state.blending == Blending::Alpha) &&
      state.alphaTest != AlphaTest::Translucent;
  if (!wholeAlphaReplaces || !HasOpaqueTint(call)) return Painting::Nowhere;
  if (state.colorSource == ColorSource::Vertex || !call.texture) return Painting::WholeQuads;
  return IsMappable(*call.texture) ? Painting::OpaqueTexels : Painting::Nowhere;
}

// A fragment that is not blended sets its colour whatever its alpha. Under the alpha blend, a
// texel of alpha 0 writes its depth and keeps the colour, unless an alpha test leaves it out, and
// a translucent texel keeps some of it.
bool WritesDepthWithWholeColor(const DrawCall& call) {
  const RenderState& state = call.state;
  const bool writesStencil =
      state.stencil == Stencil::WriteOne || state.stencil == Stencil::WriteZero;
  if (writesStencil) return false;  // it leaves the colour alone
  if (state.blending == Blending::Off) return true;
  if (state.blending != Blending::Alpha || !HasOpaqueTint(call)) return false;
  if (state.colorSource == ColorSource::Vertex || !call.texture) return true;
  const bool leavesClearOut =
      state.alphaTest == AlphaTest::Visible || state.alphaTest == AlphaTest::Solid;
  if (!leavesClearOut || !IsMappable(*call.texture)) return false;
  return !MaySampleTranslucent(call);
}

void PaintedPixels(const ColorCover& cover, const PixelRect& area,
                   std::vector<PixelRect>& painted) {
  painted.clear();
  const PixelRect inside = Intersection(cover.pixels, area);
  if (IsEmpty(inside)) return;
  if (!cover.map || SamplesOnlyOpaque(cover, inside)) {
    painted.push_back(inside);
    return;
  }
  painted = OpaqueRectangles(cover, inside);
}

std::vector<PixelRect> PaintedPixels(const ColorCover& cover, const PixelRect& area) {
  std::vector<PixelRect> painted;
  PaintedPixels(cover, area, painted);
  return painted;
}

}  // namespace platform
