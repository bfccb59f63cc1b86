// A render target composed on the CPU instead of by the renderer: upright quads of pixel art at any
// scale, sampling the nearest texel, and triangles of one colour, with the alpha tests, the
// blendings and the depth test that a view of sprites uses. It keeps the target's colour and depth
// as plain arrays and says which pixels changed, so that only they need reach the renderer's copy.
// A draw that it cannot compose exactly as the renderer would is not for it (`CanCompose`).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/gpu/gpu.h"
#include "platform/gpu/indexed_texels.h"
#include "platform/gpu/packed_texels.h"
#include "platform/gpu/placed_geometry.h"
#include "platform/gpu/soft/soft_change.h"
#include "platform/gpu/soft/soft_quad_rows.h"

namespace platform {

// The pixels of a texture, as its uploads left them: bytes R, G, B, A, lowest row first, held
// whole, packed or indexed.
struct TexelsOf {
  int width = 0;
  int height = 0;
  std::span<const uint8_t> rgba;  // empty where they are packed or indexed
  PackedTexels* packed = nullptr;
  const IndexedTexels* indexed = nullptr;

  // The texels within `area`, for reading them.
  TexelWindow Within(const PixelRect& area) const {
    if (packed) return packed->Within(area);
    const PixelRect whole = {0, 0, width, height};
    if (indexed) {
      return {whole, indexed->Indices(), static_cast<size_t>(width), indexed->Palette()};
    }
    return {whole, rgba.data(), static_cast<size_t>(width) * kSoftChannels};
  }
};

class SoftCompositor {
 public:
  // An upright rectangle whose texture coordinates run along its sides, with one depth and tint.
  struct Quad : PlacedQuad {
    float z = 0;
    Color tint;

    static std::optional<Quad> Of(const std::array<Vertex, 4>& corners, const Transform& transform);
  };
  // The quads of a call as placed in the target, where every triangle of it pairs into one.
  using PlacedQuads = std::vector<Quad>;

  SoftCompositor(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Whether `Draw` composes the call into a target of this size exactly as the renderer would,
  // given the texels of its texture where it has one. Where its triangles are upright quads, they
  // go into `placed` where one is given, so that drawing it need not place them again.
  static bool CanCompose(const DrawCall& call, const std::optional<TexelsOf>& texels, int width,
                         int height, std::optional<PlacedQuads>* placed = nullptr);

  // Draws only into `allowed` (y from the bottom). The call must be one that it can compose.
  void Draw(const DrawCall& call, const std::optional<TexelsOf>& texels, const PixelRect& allowed);
  // The same into each of `allowed`, which do not overlap, placing the call's quads once for all.
  void Draw(const DrawCall& call, const std::optional<TexelsOf>& texels,
            std::span<const PixelRect> allowed);
  // The same with the quads that `CanCompose` placed, where it found the call to be all quads.
  void Draw(const DrawCall& call, const std::optional<TexelsOf>& texels,
            std::span<const PixelRect> allowed, const std::optional<PlacedQuads>& placed);
  // The colour within `colorArea`, and the depth within `depthArea`.
  void Clear(const ClearRequest& request, const PixelRect& colorArea, const PixelRect& depthArea);

  // Bytes R, G, B, A, lowest row first.
  std::span<const uint8_t> Rgba() const { return rgba_; }
  // For taking the colour that the renderer drew instead: the caller writes all of it.
  std::span<uint8_t> RgbaToReplace() { return rgba_; }
  // Boxes that do not overlap, around the pixels whose colour changed since the last call, in
  // rows of tiles from the lowest (`SoftChange`).
  std::vector<PixelRect> TakeChanged();

 private:
  // The texture coordinates of a triangle as the renderer interpolates them: a plane for each,
  // through the corners as placed.
  struct TexturePlane {
    std::array<double, 2> at = {};     // u, v at the first corner
    std::array<double, 2> place = {};  // x, y of the first corner
    std::array<double, 2> perX = {};
    std::array<double, 2> perY = {};

    // u, v at a pixel's centre.
    std::array<double, 2> At(int x, int y) const;
  };
  // A triangle of one tint and depth, its corners snapped to the renderer's grid.
  struct Triangle {
    std::pair<std::array<int64_t, 3>, std::array<int64_t, 3>> corners;  // x, then y
    float z = 0;
    Color tint;
    bool covers = true;  // false for one of no area
    std::optional<TexturePlane> texture;

    static std::optional<Triangle> Of(const DrawCall& call, size_t first,
                                      const Transform& transform);
    // The pixels within `allowed` that it may cover.
    PixelRect Bounds(const PixelRect& allowed) const;
    // Calls `covered` with each pixel within `allowed` whose centre it covers.
    void ForEachCovered(const PixelRect& allowed,
                        const std::function<void(int, int)>& covered) const;
  };
  // What a picture shows under one tint, and the test of alpha that its fragments take.
  struct Tinting {
    ColorSource colorSource = ColorSource::TextureTimesVertex;
    Color tint;
    Color blendColor;
    AlphaTest alphaTest = AlphaTest::Off;
    bool clearChangesNothing = false;

    bool operator==(const Tinting&) const = default;
  };
  // Whether every quad of the call is upright; they go into `placed` where one is given.
  static bool AllQuads(const DrawCall& call, const Transform& transform,
                       PlacedQuads* placed = nullptr);
  static bool AllTriangles(const DrawCall& call, const std::optional<TexelsOf>& texels,
                           const Transform& transform, int width, int height);
  static bool LiesWithin(const Triangle& triangle, int width, int height);
  static bool SamplesClearOfTexelEdges(const Triangle& triangle, const TexelsOf& texels);
  // Draws each quad within the areas of the call being drawn.
  void DrawQuads(const PlacedQuads& quads, const DrawCall& call,
                 const std::optional<TexelsOf>& texels);
  // Draws the pixels of `drawn`, which the quad covers.
  void DrawQuad(const Quad& quad, const DrawCall& call, const std::optional<TexelsOf>& texels,
                const PixelRect& drawn);
  void DrawTriangle(const Triangle& triangle, const DrawCall& call,
                    const std::optional<TexelsOf>& texels, const PixelRect& allowed);
  // Sets up how the fragments of one quad or triangle take their colour, with `tint` where the
  // state tints; false where none of them would be drawn.
  bool ShadeFragments(const DrawCall& call, Shading shading, const Color& tint, SoftQuadRows& rows);
  // The tables of a tint, kept for the quads after it.
  const TintedBytes& TintedFor(const Tinting& tinting);
  static TintedBytes TintedBytesOf(const Tinting& tinting);

  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> rgba_;
  // Window depths as the renderer keeps them, in 24 bits.
  std::vector<uint32_t> depth_;
  SoftChange change_;
  PlacedQuads quads_;                     // scratch: the quads of the call being drawn
  std::vector<PixelRect> insideAllowed_;  // scratch: the areas of the call being drawn, cut to it
  // Scratch: the offset of the texel of each pixel column of a quad within its row of texels.
  std::vector<int> texelOffsets_;
  // The tables of the last few tints. The quads that follow one often share it, and a few tints,
  // as a fade's or a highlight's, come and go among the crowd's own.
  static constexpr size_t kKeptTints = 8;
  std::vector<std::pair<Tinting, TintedBytes>> tinted_;
  size_t lastTinted_ = 0;  // the entry that answered last
  size_t nextReplaced_ = 0;
};

}  // namespace platform
