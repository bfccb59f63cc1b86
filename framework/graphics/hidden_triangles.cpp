#include "framework/graphics/hidden_triangles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ranges>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "framework/graphics/cover_map.h"
#include "framework/graphics/material.h"
#include "framework/graphics/texel_alphas.h"
#include "framework/media/image.h"
#include "framework/media/texture.h"
#include "platform/gpu/content_digest.h"
#include "platform/gpu/frame_memory.h"
#include "platform/gpu/placed_geometry.h"

namespace fw {
namespace {

using platform::PixelRect;
using platform::PlacedQuad;
using platform::RenderState;
using platform::Transform;
using platform::Vertex;

constexpr size_t kTriangleCorners = 3;
constexpr std::array<uint32_t, 6> kQuadOrder = {0, 1, 2, 0, 2, 3};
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
  const std::optional<TexelAlphas::Summary> alphas = TexelAlphas::Under(material, corners);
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

// An upright quad with an area.
std::optional<PlacedQuad> PlaceQuadWithArea(std::span<const Vertex> corners,
                                            const Transform& transform) {
  const std::optional<PlacedQuad> quad = platform::PlaceQuad(corners, transform);
  if (!quad || !(quad->left < quad->right && quad->bottom < quad->top)) return std::nullopt;
  return quad;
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
  const std::optional<PlacedQuad> quad = PlaceQuadWithArea(corners, transform);
  if (!quad) return std::nullopt;
  if (!IsTextured(state)) {
    return CoverBox{quad->left, quad->right, quad->bottom, quad->top, true, true};
  }
  const std::optional<TexelAlphas::Summary> alphas = TexelAlphas::Under(material, corners);
  if (!alphas || platform::IsEmpty(alphas->solidCore)) return std::nullopt;
  const Texture& texture = *TexelAlphas::SampledTexture(material);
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

// The quad whose six indices start at `first`, where they are those of a quad.
std::optional<std::array<Vertex, 4>> QuadStartingAt(const HiddenTriangles::Piece& piece,
                                                    size_t first) {
  const bool startsAQuad =
      first % kQuadOrder.size() == 0 && first + kQuadOrder.size() <= piece.indices.size();
  if (!startsAQuad) return std::nullopt;
  return QuadCorners(piece, first / kQuadOrder.size());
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

bool WritesStencil(const Material& material) {
  const platform::Stencil stencil = material.State().stencil;
  return stencil == platform::Stencil::WriteOne || stencil == platform::Stencil::WriteZero;
}

// Rectangles of the same rows that overlap or touch become one, so that the cover map takes
// a row of neighbours as one span.
std::vector<PixelRect> MergedAlongRows(std::vector<PixelRect> rects) {
  std::ranges::sort(rects, {}, [](const PixelRect& r) { return std::tie(r.y, r.height, r.x); });
  std::vector<PixelRect> merged;
  for (const PixelRect& rect : rects) {
    const bool joins = !merged.empty() && merged.back().y == rect.y &&
                       merged.back().height == rect.height &&
                       rect.x <= merged.back().x + merged.back().width;
    if (!joins) {
      merged.push_back(rect);
      continue;
    }
    PixelRect& last = merged.back();
    last.width = std::max(last.x + last.width, rect.x + rect.width) - last.x;
  }
  return merged;
}

// What the search reads of one piece alone, whatever lies over it: each part found when first
// asked for, and kept for as long as the piece comes again unchanged.
struct PieceFacts {
  // Of each triangle, the pixels it can reach; none where an index lies beyond the vertices.
  std::optional<std::vector<std::optional<PixelRect>>> triangleReaches;
  // Where its see-through writers of depth leave its run's covers out.
  std::optional<std::vector<PixelRect>> barred;
  // What its opaque quads are sure to write.
  std::optional<std::vector<CoverBox>> covers;
};

// All that the facts of a piece depend on: its vertices and indices (which a version names, where
// it has one) as placed, and its material's state and sampled texels.
uint64_t DigestOf(const HiddenTriangles::Piece& piece) {
  const RenderState& state = piece.material->State();
  const Texture* texture = TexelAlphas::SampledTexture(*piece.material);
  const platform::Texture* sampled = texture ? texture->Gpu().get() : nullptr;
  platform::Digest digest(reinterpret_cast<uintptr_t>(piece.material));
  digest.Add(static_cast<int>(state.colorSource)).Add(static_cast<int>(state.alphaTest));
  digest.Add(static_cast<int>(state.blending)).Add(static_cast<int>(state.stencil));
  digest.Add(state.depthTest).Add(state.depthWrite).Add(piece.mayCover);
  digest.Add(uint64_t{reinterpret_cast<uintptr_t>(sampled)});
  digest.Add(sampled ? sampled->Content().color : 0);
  if (piece.version == platform::kUnversioned) {
    digest.AddAll(piece.vertices).AddAll(piece.indices);
  } else {
    digest.Add(piece.version);
  }
  digest.AddAll(std::span<const float>(TransformOf(piece)));
  return digest.Value();
}

// What the search found of the pieces and of the runs of the last frame, kept into this one.
struct KnownFacts;

class Finder {
 public:
  Finder(std::span<const HiddenTriangles::Piece> pieces, std::span<const uint64_t> digests,
         KnownFacts& known, CoverMap& covers, int width, int height);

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
    if (!covers_.AnyCovered()) return;
    for (size_t nth = first; nth < end; ++nth) {
      const HiddenTriangles::Piece& piece = pieces_[nth];
      if (!WritesStencil(*piece.material)) LeaveOutHiddenOf(nth);
    }
  }

  // Most pieces keep every triangle, so the kept indices are copied only from the first that is
  // left out. The two triangles of an upright quad reach the same pixels, so the second takes the
  // answer that the first was given.
  void LeaveOutHiddenOf(size_t nth) {
    const HiddenTriangles::Piece& piece = pieces_[nth];
    const std::vector<std::optional<PixelRect>>& reaches = TriangleReachesOf(nth);
    std::optional<std::vector<uint32_t>>& kept = kept_[nth];
    std::optional<PixelRect> lastReach;
    bool lastHidden = false;
    for (size_t triangle = 0; triangle < reaches.size(); ++triangle) {
      const size_t corner = triangle * kTriangleCorners;
      const std::span<const uint32_t> indices = piece.indices.subspan(corner, kTriangleCorners);
      const std::optional<PixelRect>& reach = reaches[triangle];
      const bool asTheLast = reach && lastReach == reach;
      const bool hidden = asTheLast ? lastHidden : reach && covers_.Hides(*reach);
      lastReach = reach;
      lastHidden = hidden;
      if (hidden && !kept) kept.emplace(piece.indices.begin(), piece.indices.begin() + corner);
      if (!hidden && kept) kept->insert(kept->end(), indices.begin(), indices.end());
    }
  }

  const std::vector<std::optional<PixelRect>>& TriangleReachesOf(size_t nth) {
    std::optional<std::vector<std::optional<PixelRect>>>& known = facts_[nth]->triangleReaches;
    if (known) return *known;
    const HiddenTriangles::Piece& piece = pieces_[nth];
    std::vector<std::optional<PixelRect>>& reaches = known.emplace();
    for (size_t corner = 0; corner + kTriangleCorners <= piece.indices.size();
         corner += kTriangleCorners) {
      const auto corners = TriangleCorners(piece, corner);
      reaches.push_back(
          corners ? std::optional(platform::ReachOf(*corners, TransformOf(piece), width_, height_))
                  : std::nullopt);
    }
    return reaches;
  }

  // A fragment of the run that writes depth in front of a cover, and is drawn before it, leaves
  // the cover out there; where that fragment may be see-through, what lies under still shows.
  void AddCovers(size_t first, size_t end) {
    const auto mayCover = [&](size_t nth) { return pieces_[nth].mayCover; };
    if (std::ranges::none_of(std::views::iota(first, end), mayCover)) return;
    for (const PixelRect& reach : BarredIn(first, end)) covers_.Bar(reach);
    for (const PixelRect& pixels : CoveredIn(first, end)) covers_.Cover(pixels);
    covers_.UnbarAll();
  }

  // Where the see-through writers of depth among the run's pieces leave its covers out, rows
  // merged. The same pieces bar the same pixels, so a run that comes again as it was takes what
  // was found for it before.
  const std::vector<PixelRect>& BarredIn(size_t first, size_t end);
  // The pixels that the run's covers are sure to write, rows merged. They depend on its pieces
  // that may cover alone, so a run whose other pieces move keeps them.
  const std::vector<PixelRect>& CoveredIn(size_t first, size_t end);

  const std::vector<PixelRect>& BarredBy(size_t nth) {
    std::optional<std::vector<PixelRect>>& known = facts_[nth]->barred;
    if (!known) ForEachSeeThroughDepthWriter(nth, known.emplace());
    return *known;
  }

  const std::vector<CoverBox>& CoversOf(size_t nth) {
    std::optional<std::vector<CoverBox>>& known = facts_[nth]->covers;
    if (!known) AddCoversOf(pieces_[nth], known.emplace());
    return *known;
  }

  // Quad by quad where the piece is made of quads, as a picture is, or else triangle by triangle.
  void ForEachSeeThroughDepthWriter(size_t nth, std::vector<PixelRect>& barred) const {
    const HiddenTriangles::Piece& piece = pieces_[nth];
    if (!piece.material->State().depthWrite) return;
    const bool colourOnly = !WritesStencil(*piece.material);
    const auto bar = [&](std::span<const Vertex> corners) {
      if (colourOnly && WritesIndependently(*piece.material, corners)) return;
      barred.push_back(platform::ReachOf(corners, TransformOf(piece), width_, height_));
    };
    for (size_t corner = 0; corner + kTriangleCorners <= piece.indices.size();) {
      if (const auto quad = QuadStartingAt(piece, corner)) {
        bar(*quad);
        corner += kQuadOrder.size();
        continue;
      }
      if (const auto triangle = TriangleCorners(piece, corner)) bar(*triangle);
      corner += kTriangleCorners;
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
    // The boxes whose right side is a quad's, by that side and then in their order.
    std::vector<std::pair<float, size_t>> byRightEdge;
    for (size_t nth = 0; nth < boxes.size(); ++nth) {
      if (boxes[nth].rightIsQuads) byRightEdge.emplace_back(boxes[nth].right, nth);
    }
    std::ranges::sort(byRightEdge);
    const size_t count = boxes.size();
    for (size_t nth = 0; nth < count; ++nth) {
      if (!boxes[nth].leftIsQuads) continue;
      const auto onLeft = std::ranges::equal_range(byRightEdge, boxes[nth].left, {},
                                                   &std::pair<float, size_t>::first);
      for (const auto& [edge, left] : onLeft) {
        const CoverBox& a = boxes[left];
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
  std::span<const uint64_t> digests_;  // of each piece
  KnownFacts& known_;
  std::vector<PieceFacts*> facts_;  // of each piece
  CoverMap& covers_;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::optional<std::vector<uint32_t>>> kept_;
};

using platform::FrameMemory;

// Pixels of a run, rows merged, once they are found.
using RunPixels = std::optional<std::vector<PixelRect>>;

struct KnownFacts {
  FrameMemory<PieceFacts> pieces;
  FrameMemory<RunPixels> barred;   // by the digests of all the run's pieces
  FrameMemory<RunPixels> covered;  // by the digests of the run's pieces that may cover

  void EndFrame() {
    pieces.EndFrame();
    barred.EndFrame();
    covered.EndFrame();
  }

  // Reaches and pixels are of a target's size.
  void ForgetUnlessSized(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    pieces.Forget();
    barred.Forget();
    covered.Forget();
  }

 private:
  int width_ = 0;
  int height_ = 0;
};

Finder::Finder(std::span<const HiddenTriangles::Piece> pieces, std::span<const uint64_t> digests,
               KnownFacts& known, CoverMap& covers, int width, int height)
    : pieces_(pieces),
      digests_(digests),
      known_(known),
      covers_(covers),
      width_(width),
      height_(height),
      kept_(pieces.size()) {
  facts_.reserve(pieces.size());
  for (const uint64_t digest : digests) facts_.push_back(&known.pieces.Of(digest));
}

const std::vector<PixelRect>& Finder::BarredIn(size_t first, size_t end) {
  platform::Digest runDigest;
  for (size_t nth = first; nth < end; ++nth) runDigest.Add(digests_[nth]);
  RunPixels& known = known_.barred.Of(runDigest.Value());
  if (known) return *known;
  std::vector<PixelRect> barred;
  for (size_t nth = first; nth < end; ++nth) {
    const std::vector<PixelRect>& own = BarredBy(nth);
    barred.insert(barred.end(), own.begin(), own.end());
  }
  return known.emplace(MergedAlongRows(std::move(barred)));
}

const std::vector<PixelRect>& Finder::CoveredIn(size_t first, size_t end) {
  platform::Digest runDigest;
  for (size_t nth = first; nth < end; ++nth) {
    if (pieces_[nth].mayCover) runDigest.Add(digests_[nth]);
  }
  RunPixels& known = known_.covered.Of(runDigest.Value());
  if (known) return *known;
  std::vector<CoverBox> boxes;
  for (size_t nth = first; nth < end; ++nth) {
    if (!pieces_[nth].mayCover) continue;
    const std::vector<CoverBox>& own = CoversOf(nth);
    boxes.insert(boxes.end(), own.begin(), own.end());
  }
  AddBridges(boxes);
  std::vector<PixelRect> covered;
  for (const CoverBox& box : boxes) {
    const auto pixels = PixelsCentredWithin(box.left, box.right, box.bottom, box.top);
    if (pixels) covered.push_back(*pixels);
  }
  return known.emplace(MergedAlongRows(std::move(covered)));
}

}  // namespace

// The header names it without the search's own types.
class HiddenTriangles::KnownPieces : public KnownFacts {};

HiddenTriangles::HiddenTriangles()
    : covers_(std::make_unique<CoverMap>(0, 0)), known_(std::make_unique<KnownPieces>()) {}

HiddenTriangles::~HiddenTriangles() = default;

std::vector<std::optional<std::vector<uint32_t>>> HiddenTriangles::Find(
    std::span<const Piece> pieces, int width, int height) {
  covers_->Reset(width, height);
  known_->ForgetUnlessSized(width, height);
  std::vector<uint64_t> digests;
  digests.reserve(pieces.size());
  for (const Piece& piece : pieces) digests.push_back(DigestOf(piece));
  auto kept = Finder(pieces, digests, *known_, *covers_, width, height).Find();
  known_->EndFrame();
  return kept;
}

}  // namespace fw
