#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/gpu/gpu.h"

namespace platform {

// Upright quads of nearest texels, moved off the near ties between texels before the renderer
// draws them into a render target. Where a pixel's centre falls on the edge between two texels, or
// all but on it, the renderer's own rounding may take either texel, where the compositor takes
// the one that its arithmetic along the quad's sides gives (`TexelAxis`). At the widest zoom the
// insets that keep a picture's samples off its neighbours on a sheet put a row or a column of some
// pictures exactly on such an edge. Such a quad's texture coordinates move along that axis by one
// share of a texel for all its pixels, so that each pixel keeps the compositor's texel and lies as
// far from that texel's edges as the others allow: the renderer then draws it as the compositor
// does.
//
// The vertices with those quads moved; none where no quad is, which is nearly always.
std::optional<std::vector<Vertex>> MovedOffTexelTies(std::span<const Vertex> vertices,
                                                     std::span<const uint32_t> indices,
                                                     const Transform& transform, int texelsWide,
                                                     int texelsHigh);

}  // namespace platform
