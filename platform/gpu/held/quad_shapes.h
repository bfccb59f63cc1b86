// What the upright quads of a draw lay over its target, from their corners alone, so that all that
// asks it of a draw, and of a draw that comes again, finds it once.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/gpu/gpu.h"
#include "platform/gpu/held/redraw_damage.h"
#include "platform/gpu/placed_geometry.h"

namespace platform {

struct QuadShape {
  std::optional<PixelRect> inside;  // the pixels that lie wholly inside it
  std::optional<TexelMap> map;      // how its texels lie over its pixels
  DepthBounds depth;                // of its corners, as placed
};

// Of the quads of one draw, each found when first asked for.
class QuadShapes {
 public:
  // None where the nth quad's indices are not those of a quad.
  const QuadShape* Of(const DrawCall& call, size_t nth);

 private:
  // Of each quad asked for: none for one not yet found, and then none for one that is no quad.
  std::vector<std::optional<std::optional<QuadShape>>> shapes_;
};

}  // namespace platform
