// What the held frames find of a draw from the call alone, and the draws known again by their
// version in the frame after, so that a piece of a scene that comes again unchanged, as most of a
// building does, is not read and analysed again each frame.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/gpu/frame_memory.h"
#include "platform/gpu/gpu.h"
#include "platform/gpu/held/quad_shapes.h"
#include "platform/gpu/held/redraw_damage.h"
#include "platform/gpu/placed_geometry.h"

namespace platform {

// The pieces of a draw, which the work that holds them shares.
using SharedPieces = std::shared_ptr<const std::vector<DrawnWork>>;

// Each part is found when first asked for. They hold for the draw's vertices and indices, and for
// all that `digest` holds besides: the target's size and draw area, the texture as sampled, the
// state and the transform.
struct DrawFacts {
  uint64_t digest = 0;
  std::optional<uint64_t> bytes;  // of the vertices and indices
  std::optional<PixelRect> reach;
  // Of each quad of a call of quads, the pixels that it can reach; none for other calls.
  std::optional<std::optional<std::vector<PixelRect>>> quadReaches;
  SharedPieces pieces;  // none until found
  std::optional<DepthBounds> depth;
  std::optional<bool> writesDepthWithWholeColor;
  QuadShapes quadShapes;
};

// The facts of versioned draws, of this frame and the last: what a frame does not draw again is
// forgotten.
class KnownDraws {
 public:
  // What is known of the draw, or else facts to fill, for a draw of this version and digest.
  DrawFacts& Of(DrawVersion version, uint64_t digest);
  // The same for a call of only some of the quads of a draw of this version, in order, as those
  // left when the others lie hidden: the quads that a sprite behind a wall leaves in view are
  // much the same from frame to frame.
  DrawFacts& OfQuads(DrawVersion version, std::span<const uint32_t> quads, uint64_t digest);
  void EndFrame();

 private:
  FrameMemory<DrawFacts> facts_;       // by version
  FrameMemory<DrawFacts> quadsFacts_;  // by a digest of the version and the quads
};

}  // namespace platform
