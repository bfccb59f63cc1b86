// The pixels that a piece of a draw can change, where fewer than all that it reaches: a fragment
// of a wholly clear texel that the alpha test drops, or that is blended in without writing depth,
// leaves its pixel as it was, so a sprite's clear margin changes nothing wherever it moves. They
// are found from the texels that each piece samples, and kept by the piece's digest, since most
// pieces come again as they were frame after frame.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/gpu.h"
#include "platform/engine/kept_by_digest.h"
#include "platform/engine/opaque_texels.h"
#include "platform/engine/pixel_rect.h"
#include "platform/engine/redraw_damage.h"

namespace platform {

// The texels of a texture whose clear ones change nothing under the draw that samples it.
struct ClearTexels {
  const OpaqueTexels* texels = nullptr;
  uint64_t content = 0;  // the digest of the texture's colour, which tells its texels
  int width = 0;
  int height = 0;
};

// Whether a fragment of alpha 0 leaves every buffer as it was under this state: the alpha test
// drops it, or it is blended in and writes no depth. Neither writes the stencil.
bool ClearFragmentsChangeNothing(const RenderState& state);

// The pixels of `reach` whose centres can sample a texel of `texels` through the map; empty for
// none.
PixelRect PixelsSampling(const TexelMap& map, const PixelRect& reach,
                         const std::optional<PixelRect>& texels, int textureWidth,
                         int textureHeight);
// The pixels of `reach` that a triangle of an upright quad can change: those whose centres can
// sample a texel that is not clear, empty where none can. None for any other triangle, which can
// change all that it reaches.
std::optional<PixelRect> PixelsSamplingNotClear(std::span<const Vertex> corners,
                                                const Transform& transform, const PixelRect& reach,
                                                const ClearTexels& clear);

// The pixels that pieces can change, by the pieces' digests, which hold all that they depend on:
// the texture's content, the state, the target's size and the corners; and the texels that are
// not clear in each box of texels that they sample, by the texture's content and the box, since
// the sprites that move show the same pictures again and again. Either is forgotten once no frame
// has asked for it since the one before.
class PieceLimits {
 public:
  // The pixels within `reach` that the piece can change.
  PixelRect Of(uint64_t digest, std::span<const Vertex> corners, const Transform& transform,
               const PixelRect& reach, const ClearTexels& clear);
  void NextFrame();

 private:
  PixelRect Find(std::span<const Vertex> corners, const Transform& transform,
                 const PixelRect& reach, const ClearTexels& clear);
  std::optional<PixelRect> NotClearWithin(const PixelRect& sampled, const ClearTexels& clear);

  // The limit found last, which the other triangle of the same quad mostly shares.
  struct Found {
    TexelMap map;
    PixelRect reach;
    uint64_t content = 0;
    int textureWidth = 0;
    int textureHeight = 0;
    PixelRect limit;
  };

  KeptByDigest<PixelRect> limits_;
  KeptByDigest<std::optional<PixelRect>> notClear_;
  std::optional<Found> last_;
};

// Where the limits of a draw's pieces are kept, and the texels that its clear ones change nothing.
struct LimitsOfDraw {
  PieceLimits* limits = nullptr;
  ClearTexels clear;
};

}  // namespace platform
