#include "framework/graphics/hidden_triangles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <ranges>
#include <tuple>

#include "framework/graphics/material.h"
#include "framework/media/image.h"
#include "framework/media/texture.h"
#include "platform/engine/gl_written_area.h"

namespace fw {
namespace {

using platform::PixelRect;
using platform::RenderState;
using platform::Transform;
using platform::Vertex;

constexpr size_t kTriangleCorners = 3;
constexpr std::array<uint32_t, 6> kQuadOrder = {0, 1, 2, 0, 2, 3};
// Alphas (of 255) that the test of visible fragments drops, and the one that is wholly opaque.
constexpr int kLastDroppedAlpha = 2;
constexpr int kFullAlpha = 255;
constexpr size_t kBytesPerTexel = 4;
constexpr size_t kAlphaByte = 3;
// Summaries of texel areas kept before the lot is forgotten.
constexpr size_t kMostSummaries = 1 << 16;

// What the alphas of a texture's area are.
struct AlphaSummary {
  bool allOpaque = false;
  bool anyPartial = false;  // neither dropped by the test of visible fragments nor opaque
  // The largest rectangle of opaque texels (rows from the bottom); empty when there is none.
  PixelRect solidCore;
};

struct SummaryKey {
  const platform::Texture* texture = nullptr;
  uint64_t content = 0;
  PixelRect texels;

  auto Tie() const {
    return std::tie(texture, content, texels.x, texels.y, texels.width, texels.height);
  }
  bool operator<(const SummaryKey& other) const { return Tie() < other.Tie(); }
};

std::map<SummaryKey, AlphaSummary>& Summaries() {
  static auto& summaries = *new std::map<SummaryKey, AlphaSummary>;
  return summaries;
}

// The largest rectangle of set cells in a grid of rows, by the tallest column of set cells that
// ends in each row: for each row, the widest span that every column of it reaches.
PixelRect LargestRectangle(const std::vector<std::vector<bool>>& rows) {
  PixelRect best;
  if (rows.empty()) return best;
  const int width = static_cast<int>(rows.front().size());
  std::vector<int> heights(width, 0);
  for (int row = 0; row < std::ssize(rows); ++row) {
    for (int column = 0; column < width; ++column) {
      heights[column] = rows[row][column] ? heights[column] + 1 : 0;
    }
    std::vector<int> rising;  // columns of ascending heights
    for (int column = 0; column <= width; ++column) {
      const int height = column < width ? heights[column] : 0;
      while (!rising.empty() && heights[rising.back()] >= height) {
        const int tallest = heights[rising.back()];
        rising.pop_back();
        const int left = rising.empty() ? 0 : rising.back() + 1;
        const int area = tallest * (column - left);
        if (area > best.width * best.height)
          best = {left, row - tallest + 1, column - left, tallest};
      }
      rising.push_back(column);
    }
  }
  return best;
}

AlphaSummary ScanAlphas(const Texture& texture, const PixelRect& texels) {
  AlphaSummary summary;
  std::vector<std::vector<bool>> opaque(texels.height, std::vector<bool>(texels.width, false));
  texture.ReadPixelBytes([&](std::span<const uint8_t> bytes, bool rowsFromTop) {
    for (int y = 0; y < texels.height; ++y) {
      const int fromBottom = texels.y + y;
      const int row = rowsFromTop ? texture.Height() - 1 - fromBottom : fromBottom;
      for (int x = 0; x < texels.width; ++x) {
        const size_t at =
            (static_cast<size_t>(row) * texture.Width() + texels.x + x) * kBytesPerTexel;
        const int alpha = bytes[at + kAlphaByte];
        opaque[y][x] = alpha == kFullAlpha;
        if (alpha > kLastDroppedAlpha && alpha < kFullAlpha) summary.anyPartial = true;
      }
    }
  });
  const PixelRect core = LargestRectangle(opaque);
  summary.allOpaque = core.width == texels.width && core.height == texels.height;
  if (!platform::IsEmpty(core)) {
    summary.solidCore = {texels.x + core.x, texels.y + core.y, core.width, core.height};
  }
  return summary;
}

// The texels (rows from the bottom) that a point-filtered draw can sample between these corners;
// none where they reach beyond the texture, where wrapping could bring in any.
std::optional<PixelRect> SampledTexels(std::span<const Vertex> corners, const Texture& texture) {
  float left = corners[0].u;
  float right = left;
  float bottom = corners[0].v;
  float top = bottom;
  for (const Vertex& corner : corners) {
    left = std::min(left, corner.u);
    right = std::max(right, corner.u);
    bottom = std::min(bottom, corner.v);
    top = std::max(top, corner.v);
  }
  const bool inside = left >= 0 && bottom >= 0 && right <= 1 && top <= 1;
  if (!inside) return std::nullopt;
  const int x0 = static_cast<int>(std::floor(left * texture.Width()));
  const int x1 = static_cast<int>(std::ceil(right * texture.Width()));
  const int y0 = static_cast<int>(std::floor(bottom * texture.Height()));
  const int y1 = static_cast<int>(std::ceil(top * texture.Height()));
  const PixelRect texels = {x0, y0, std::max(x1 - x0, 1), std::max(y1 - y0, 1)};
  const bool within =
      texels.x + texels.width <= texture.Width() && texels.y + texels.height <= texture.Height();
  if (!within) return std::nullopt;
  return texels;
}

const Texture* SampledTexture(const Material& material) {
  const ImagePtr& image = material.GetImage();
  const Texture* texture = image ? image->GetImage().get() : nullptr;
  return texture && !texture->IsRenderTarget() ? texture : nullptr;
}

// None where the texels cannot be read: a render target, or a draw that samples no picture.
std::optional<AlphaSummary> AlphasUnder(const Material& material, std::span<const Vertex> corners) {
  const Texture* texture = SampledTexture(material);
  if (!texture) return std::nullopt;
  const std::optional<PixelRect> texels = SampledTexels(corners, *texture);
  if (!texels) return std::nullopt;
  const SummaryKey key = {texture->Gpu().get(), texture->Gpu()->Content().color, *texels};
  std::map<SummaryKey, AlphaSummary>& summaries = Summaries();
  if (const auto known = summaries.find(key); known != summaries.end()) return known->second;
  if (summaries.size() >= kMostSummaries) summaries.clear();
  return summaries[key] = ScanAlphas(*texture, *texels);
}

bool OpaqueVertices(std::span<const Vertex> corners) {
  return std::ranges::all_of(corners, [](const Vertex& corner) { return corner.color.a == 1; });
}

bool IsTextured(const RenderState& state) {
  return state.colorSource != platform::ColorSource::Vertex;
}

// Whether, wherever a draw of these corners writes, the colour owes nothing to the destination.
bool WritesIndependently(const Material& material, std::span<const Vertex> corners) {
  const RenderState& state = material.State();
  if (state.blending == platform::Blending::Off) return true;
  if (state.blending != platform::Blending::Alpha || !OpaqueVertices(corners)) return false;
  if (!IsTextured(state)) return true;
  const std::optional<AlphaSummary> alphas = AlphasUnder(material, corners);
  if (!alphas) return false;
  switch (state.alphaTest) {
    case platform::AlphaTest::Visible:
    case platform::AlphaTest::Solid:
      return !alphas->anyPartial;
    case platform::AlphaTest::Off:
    case platform::AlphaTest::Translucent:  // which lets nothing through only over opaque texels
      return alphas->allOpaque;
  }
  return false;
}

// An upright quad as placed, and the texture coordinates along its sides.
struct PlacedQuad {
  float left = 0;
  float right = 0;
  float bottom = 0;
  float top = 0;
  float uLeft = 0;
  float uRight = 0;
  float vBottom = 0;
  float vTop = 0;
};

// Takes the first value for a side, and tells whether each later one is the same.
bool Agrees(std::optional<float>& side, float value) {
  if (!side) side = value;
  return *side == value;
}

// None unless each corner lies on the box's corners, with u changing only across and v only up,
// as an upright picture's do.
std::optional<PlacedQuad> PlaceQuad(std::span<const Vertex> corners, const Transform& transform) {
  std::array<float, 4> xs;
  std::array<float, 4> ys;
  for (size_t nth = 0; nth < corners.size(); ++nth) {
    xs[nth] = platform::PlacedX(corners[nth], transform);
    ys[nth] = platform::PlacedY(corners[nth], transform);
  }
  const auto [left, right] = std::ranges::minmax(xs);
  const auto [bottom, top] = std::ranges::minmax(ys);
  if (!(left < right && bottom < top)) return std::nullopt;
  std::optional<float> uLeft, uRight, vBottom, vTop;
  for (size_t nth = 0; nth < corners.size(); ++nth) {
    const bool onSides =
        (xs[nth] == left || xs[nth] == right) && (ys[nth] == bottom || ys[nth] == top);
    const bool agrees = Agrees(xs[nth] == left ? uLeft : uRight, corners[nth].u) &&
                        Agrees(ys[nth] == bottom ? vBottom : vTop, corners[nth].v);
    if (!onSides || !agrees) return std::nullopt;
  }
  if (!uLeft || !uRight || !vBottom || !vTop) return std::nullopt;
  return PlacedQuad{left, right, bottom, top, *uLeft, *uRight, *vBottom, *vTop};
}

// A box, as placed, that a quad is sure to write; whether its sides are those of the quad itself.
struct CoverBox {
  float left = 0;
  float right = 0;
  float bottom = 0;
  float top = 0;
  bool leftIsQuads = false;
  bool rightIsQuads = false;
};

// The pixels whose centres lie inside the box by a margin: a rasteriser writes a pixel where its
// centre is inside the triangle, and the margin spares the rounding of its fixed-point corners.
std::optional<PixelRect> PixelsCentredWithin(float left, float right, float bottom, float top) {
  constexpr float kMargin = 1.0f / 64;
  constexpr float kCentre = 0.5f;
  // Clamped first, so that a far edge cannot overflow an int.
  constexpr float kFarthest = 1 << 24;
  const auto first = [&](float edge) {
    return static_cast<int>(std::ceil(std::clamp(edge + kMargin - kCentre, -kFarthest, kFarthest)));
  };
  const auto last = [&](float edge) {
    return static_cast<int>(
        std::floor(std::clamp(edge - kMargin - kCentre, -kFarthest, kFarthest)));
  };
  const int x0 = first(left);
  const int x1 = last(right);
  const int y0 = first(bottom);
  const int y1 = last(top);
  if (x1 < x0 || y1 < y0) return std::nullopt;
  return PixelRect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Where along a side the coordinate `at` falls, between the side's ends `from` and `to`, whose
// coordinates are `atFrom` and `atTo`.
float Along(float at, float atFrom, float atTo, float from, float to) {
  return from + (at - atFrom) / (atTo - atFrom) * (to - from);
}

// The part of the quad whose point-filtered texels all lie in `texels` (rows from the bottom) of a
// texture of this size.
std::optional<CoverBox> BoxOverTexels(const PlacedQuad& quad, const PixelRect& texels,
                                      int textureWidth, int textureHeight) {
  if (quad.uLeft == quad.uRight || quad.vBottom == quad.vTop) return std::nullopt;
  const float u0 = static_cast<float>(texels.x) / textureWidth;
  const float u1 = static_cast<float>(texels.x + texels.width) / textureWidth;
  const float v0 = static_cast<float>(texels.y) / textureHeight;
  const float v1 = static_cast<float>(texels.y + texels.height) / textureHeight;
  const float xa = Along(u0, quad.uLeft, quad.uRight, quad.left, quad.right);
  const float xb = Along(u1, quad.uLeft, quad.uRight, quad.left, quad.right);
  const float ya = Along(v0, quad.vBottom, quad.vTop, quad.bottom, quad.top);
  const float yb = Along(v1, quad.vBottom, quad.vTop, quad.bottom, quad.top);
  const float x0 = std::max(std::min(xa, xb), quad.left);
  const float x1 = std::min(std::max(xa, xb), quad.right);
  const float y0 = std::max(std::min(ya, yb), quad.bottom);
  const float y1 = std::min(std::max(ya, yb), quad.top);
  if (!(x0 < x1 && y0 < y1)) return std::nullopt;
  return CoverBox{x0, x1, y0, y1, x0 == quad.left, x1 == quad.right};
}

// The part of an upright quad that it is sure to write with a colour that owes nothing to the
// destination: all of it for a quad of opaque vertex colours, and for a picture the part over its
// largest rectangle of opaque texels.
std::optional<CoverBox> CoveredBy(const Material& material, std::span<const Vertex> corners,
                                  const Transform& transform) {
  const RenderState& state = material.State();
  const bool replaces =
      state.blending == platform::Blending::Off || state.blending == platform::Blending::Alpha;
  const bool passes = state.alphaTest != platform::AlphaTest::Translucent;
  if (!replaces || !passes || !OpaqueVertices(corners)) return std::nullopt;
  const std::optional<PlacedQuad> quad = PlaceQuad(corners, transform);
  if (!quad) return std::nullopt;
  if (!IsTextured(state)) {
    return CoverBox{quad->left, quad->right, quad->bottom, quad->top, true, true};
  }
  const std::optional<AlphaSummary> alphas = AlphasUnder(material, corners);
  if (!alphas || platform::IsEmpty(alphas->solidCore)) return std::nullopt;
  const Texture& texture = *SampledTexture(material);
  return BoxOverTexels(*quad, alphas->solidCore, texture.Width(), texture.Height());
}

// The corners of the nth quad of a piece whose triangles are (0 1 2) and (0 2 3) of each four.
std::optional<std::array<Vertex, 4>> QuadCorners(const HiddenTriangles::Piece& piece, size_t nth) {
  const std::span<const uint32_t> quad = piece.indices.subspan(nth * kQuadOrder.size(), 6);
  const bool inside =
      std::ranges::all_of(quad, [&](uint32_t index) { return index < piece.vertices.size(); });
  if (!inside || quad[3] != quad[0] || quad[4] != quad[2]) return std::nullopt;
  return std::array<Vertex, 4>{piece.vertices[quad[0]], piece.vertices[quad[1]],
                               piece.vertices[quad[2]], piece.vertices[quad[5]]};
}

// None where an index lies beyond the vertices.
std::optional<std::array<Vertex, kTriangleCorners>> TriangleCorners(
    const HiddenTriangles::Piece& piece, size_t first) {
  std::array<Vertex, kTriangleCorners> corners;
  for (size_t corner = 0; corner < kTriangleCorners; ++corner) {
    const uint32_t index = piece.indices[first + corner];
    if (index >= piece.vertices.size()) return std::nullopt;
    corners[corner] = piece.vertices[index];
  }
  return corners;
}

const Transform& TransformOf(const HiddenTriangles::Piece& piece) {
  return piece.transform ? *piece.transform : platform::kIdentityTransform;
}

// Whether the placed corners lie within the depth range, where nothing cuts them.
bool WithinDepthRange(std::span<const Vertex> corners, const Transform& transform) {
  return std::ranges::all_of(corners, [&](const Vertex& corner) {
    return std::abs(platform::PlacedZ(corner, transform)) <= platform::kDepthRange;
  });
}

// The pixels of each row of a target, as sorted runs that neither overlap nor touch.
class RowSpans {
 public:
  explicit RowSpans(int rows) : rows_(rows) {}

  void Add(int row, int from, int to) {
    std::vector<Span>& spans = rows_[row];
    // The spans that the new one overlaps or touches merge into it.
    auto first = std::ranges::lower_bound(spans, from, {}, &Span::to);
    auto last = first;
    while (last != spans.end() && last->from <= to) {
      from = std::min(from, last->from);
      to = std::max(to, last->to);
      ++last;
    }
    first = spans.erase(first, last);
    spans.insert(first, {from, to});
    touched_.push_back(row);
  }

  bool Holds(int row, int from, int to) const {
    const std::vector<Span>& spans = rows_[row];
    const auto after = std::ranges::upper_bound(spans, from, {}, &Span::from);
    return after != spans.begin() && std::prev(after)->to >= to;
  }

  // The parts of [from, to) that no span of the row holds.
  template <typename Action>
  void ForEachGap(int row, int from, int to, Action action) const {
    for (const Span& span : rows_[row]) {
      if (span.to <= from) continue;
      if (span.from >= to) break;
      if (span.from > from) action(from, span.from);
      from = std::max(from, span.to);
    }
    if (from < to) action(from, to);
  }

  void Clear() {
    for (const int row : touched_) rows_[row].clear();
    touched_.clear();
  }

 private:
  struct Span {
    int from = 0;
    int to = 0;  // past the last pixel
  };

  std::vector<std::vector<Span>> rows_;
  std::vector<int> touched_;
};

// Which pixels of the target are covered, and which a run's own see-through writers of depth rule
// out as covers for that run. Pixels rather than coarser cells: neighbouring quads meet on pixel
// edges, and a cell that two of them share would count as covered by neither.
class CoverMap {
 public:
  CoverMap(int width, int height)
      : width_(width), height_(height), covered_(height), barred_(height) {}

  // Every pixel of `reach` within the target is covered.
  bool Hides(const PixelRect& reach) const {
    const PixelRect cut = Within(reach);
    if (platform::IsEmpty(cut) || !anyCovered_) return false;
    for (int row = cut.y; row < cut.y + cut.height; ++row) {
      if (!covered_.Holds(row, cut.x, cut.x + cut.width)) return false;
    }
    return true;
  }

  void Cover(const PixelRect& pixels) {
    const PixelRect cut = Within(pixels);
    if (platform::IsEmpty(cut)) return;
    anyCovered_ = true;
    for (int row = cut.y; row < cut.y + cut.height; ++row) {
      barred_.ForEachGap(row, cut.x, cut.x + cut.width,
                         [&](int from, int to) { covered_.Add(row, from, to); });
    }
  }

  void Bar(const PixelRect& pixels) {
    const PixelRect cut = Within(pixels);
    if (platform::IsEmpty(cut)) return;
    for (int row = cut.y; row < cut.y + cut.height; ++row) {
      barred_.Add(row, cut.x, cut.x + cut.width);
    }
  }
  void UnbarAll() { barred_.Clear(); }

 private:
  // What lies beyond the target is never drawn.
  PixelRect Within(const PixelRect& area) const {
    return platform::Intersection(area, {0, 0, width_, height_});
  }

  int width_ = 0;
  int height_ = 0;
  RowSpans covered_;
  RowSpans barred_;
  bool anyCovered_ = false;
};

bool WritesStencil(const Material& material) {
  const platform::Stencil stencil = material.State().stencil;
  return stencil == platform::Stencil::WriteOne || stencil == platform::Stencil::WriteZero;
}

class Finder {
 public:
  Finder(std::span<const HiddenTriangles::Piece> pieces, int width, int height)
      : pieces_(pieces),
        covers_(width, height),
        width_(width),
        height_(height),
        kept_(pieces.size()) {}

  std::vector<std::optional<std::vector<uint32_t>>> Find() {
    for (size_t end = pieces_.size(); end > 0;) {
      size_t first = end - 1;
      while (first > 0 && pieces_[first - 1].run == pieces_[end - 1].run) --first;
      LeaveOutHidden(first, end);
      AddCovers(first, end);
      end = first;
    }
    return std::move(kept_);
  }

 private:
  void LeaveOutHidden(size_t first, size_t end) {
    for (size_t nth = first; nth < end; ++nth) {
      const HiddenTriangles::Piece& piece = pieces_[nth];
      if (WritesStencil(*piece.material)) continue;
      std::vector<uint32_t> kept;
      bool anyHidden = false;
      for (size_t corner = 0; corner + kTriangleCorners <= piece.indices.size();
           corner += kTriangleCorners) {
        const std::span<const uint32_t> triangle = piece.indices.subspan(corner, kTriangleCorners);
        const auto corners = TriangleCorners(piece, corner);
        const bool hidden = corners && covers_.Hides(platform::ReachOf(*corners, TransformOf(piece),
                                                                       width_, height_));
        if (hidden) {
          anyHidden = true;
          continue;
        }
        kept.insert(kept.end(), triangle.begin(), triangle.end());
      }
      if (anyHidden) kept_[nth] = std::move(kept);
    }
  }

  // A fragment of the run that writes depth in front of a cover, and is drawn before it, leaves
  // the cover out there; where that fragment may be see-through, what lies under still shows.
  void AddCovers(size_t first, size_t end) {
    const auto mayCover = [&](size_t nth) { return pieces_[nth].mayCover; };
    if (std::ranges::none_of(std::views::iota(first, end), mayCover)) return;
    std::vector<PixelRect> barred;
    for (size_t nth = first; nth < end; ++nth) ForEachSeeThroughDepthWriter(nth, barred);
    for (const PixelRect& reach : barred) covers_.Bar(reach);
    std::vector<CoverBox> boxes;
    for (size_t nth = first; nth < end; ++nth) {
      if (pieces_[nth].mayCover) AddCoversOf(pieces_[nth], boxes);
    }
    AddBridges(boxes);
    for (const CoverBox& box : boxes) {
      const auto pixels = PixelsCentredWithin(box.left, box.right, box.bottom, box.top);
      if (pixels) covers_.Cover(*pixels);
    }
    covers_.UnbarAll();
  }

  void ForEachSeeThroughDepthWriter(size_t nth, std::vector<PixelRect>& barred) const {
    const HiddenTriangles::Piece& piece = pieces_[nth];
    const RenderState& state = piece.material->State();
    if (!state.depthWrite) return;
    const Transform& transform = TransformOf(piece);
    for (size_t corner = 0; corner + kTriangleCorners <= piece.indices.size();
         corner += kTriangleCorners) {
      const auto triangle = TriangleCorners(piece, corner);
      if (!triangle) continue;
      const bool colourOnly = !WritesStencil(*piece.material);
      if (colourOnly && WritesIndependently(*piece.material, *triangle)) continue;
      barred.push_back(platform::ReachOf(*triangle, transform, width_, height_));
    }
  }

  static void AddCoversOf(const HiddenTriangles::Piece& piece, std::vector<CoverBox>& boxes) {
    const RenderState& state = piece.material->State();
    if (state.stencil != platform::Stencil::Off) return;
    const Transform& transform = TransformOf(piece);
    const size_t quads = piece.indices.size() / kQuadOrder.size();
    for (size_t nth = 0; nth < quads; ++nth) {
      const std::optional<std::array<Vertex, 4>> corners = QuadCorners(piece, nth);
      if (!corners || !WithinDepthRange(*corners, transform)) continue;
      if (const auto covered = CoveredBy(*piece.material, *corners, transform)) {
        boxes.push_back(*covered);
      }
    }
  }

  // Two quads side by side share the pixels whose centres lie on their common edge: a rasteriser
  // gives each such pixel to exactly one of them. Where the opaque parts of both reach that edge,
  // a narrow box across it covers those pixels too.
  static void AddBridges(std::vector<CoverBox>& boxes) {
    std::multimap<float, size_t> byRightEdge;
    for (size_t nth = 0; nth < boxes.size(); ++nth) {
      if (boxes[nth].rightIsQuads) byRightEdge.emplace(boxes[nth].right, nth);
    }
    const size_t count = boxes.size();
    for (size_t nth = 0; nth < count; ++nth) {
      if (!boxes[nth].leftIsQuads) continue;
      const auto [first, end] = byRightEdge.equal_range(boxes[nth].left);
      for (auto left = first; left != end; ++left) {
        const CoverBox& a = boxes[left->second];
        const CoverBox& b = boxes[nth];
        const CoverBox bridge = {.left = std::max(a.left, a.right - 1),
                                 .right = std::min(b.right, b.left + 1),
                                 .bottom = std::max(a.bottom, b.bottom),
                                 .top = std::min(a.top, b.top)};
        if (bridge.bottom < bridge.top) boxes.push_back(bridge);
      }
    }
  }

  std::span<const HiddenTriangles::Piece> pieces_;
  CoverMap covers_;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::optional<std::vector<uint32_t>>> kept_;
};

}  // namespace

std::vector<std::optional<std::vector<uint32_t>>> HiddenTriangles::Find(
    std::span<const Piece> pieces, int width, int height) {
  return Finder(pieces, width, height).Find();
}

}  // namespace fw
