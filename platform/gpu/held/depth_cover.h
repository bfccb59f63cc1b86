// What the depth buffer of the bound target is known to hold, from the earlier draws of its
// frame: the pixels that upright quads have brought at least as near as their own depth, wherever
// they wrote it for certain. A later draw that lies farther than that on every pixel it can reach
// fails the depth test everywhere, and so changes nothing: it can be left out of the frame, and
// a particle that drifts behind a wall leaves the frame's work as it was.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/gpu/gpu.h"
#include "platform/gpu/held/quad_shapes.h"
#include "platform/gpu/held/redraw_damage.h"

namespace platform {

class DepthCover {
 public:
  // The depth was cleared, or what it holds is no longer known.
  void Forget() {
    covers_.clear();
    byDepth_.clear();
  }
  bool KnowsNothing() const { return covers_.empty(); }
  // After `call` has been drawn into a target of this size, cut to `drawArea`. `texture` is the
  // call's, kept for as long as it is noted; `shapes` are of the call's quads.
  void Note(const DrawCall& call, const TexturePtr& texture,
            const std::optional<PixelRect>& drawArea, int width, int height, QuadShapes& shapes);
  // Whether the call fails the depth test on every pixel of `reach`, which holds all it can touch.
  bool Hides(const DrawCall& call, const PixelRect& reach) const;

 private:
  // One quad whose depth is known on its pixels.
  struct Cover {
    PixelRect pixels;             // within the quad, the target and the draw area
    std::optional<TexelMap> map;  // none: every pixel wrote its depth
    TexturePtr texture;           // whose opaque texels wrote it, where mapped
    float farthest = 0;           // of the quad's corners, as the vertex program clamps them
  };

  class SampledCover;

  void NoteQuad(const QuadShape& shape, const TexturePtr& mapped, const PixelRect& allowed);
  static bool CoversEveryPixel(std::span<const Cover* const> nearer, const PixelRect& reach);

  // Where a cover lies, and how far.
  struct CoverPlace {
    float farthest = 0;
    PixelRect pixels;
    size_t cover = 0;  // in `covers_`
  };

  std::vector<Cover> covers_;
  // Of each cover, nearest first: a draw then looks only at those that lie nearer than it does,
  // a few of the hundreds that a frame may note.
  std::vector<CoverPlace> byDepth_;
  // The covers nearer than the draw being tested, kept from test to test: a frame at the widest
  // zoom tests a thousand quads and more.
  mutable std::vector<const Cover*> nearer_;
};

}  // namespace platform
