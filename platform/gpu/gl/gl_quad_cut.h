#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/gpu/gpu.h"

namespace platform {

// Upright quads cut on the CPU to a rectangle of whole pixels, for draws that go into several
// redraw areas: cut to each area in turn instead of scissored to it, the draws of one piece in all
// its areas share their settings and go to the GPU as one. A cut keeps the pixels that the
// scissor kept, since its new sides lie on pixel edges and never through a pixel's centre, and the
// texels that they sampled, since a quad is cut only where each attribute is the same along the
// cut or changes along one axis, and never where a pixel's nearest texel is a near tie.
struct QuadsCut {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
};

// The texture that a draw samples, where its texture coordinates choose what it shows.
struct SampledTexels {
  int width = 0;
  int height = 0;
  TextureFilter filter = TextureFilter::Nearest;
};

// The quads of the call that reach into `area`, each cut to it where it reaches beyond; none when
// a triangle is not part of a quad that can be cut exactly.
std::optional<QuadsCut> CutQuadsTo(const PixelRect& area, std::span<const Vertex> vertices,
                                   std::span<const uint32_t> indices, const Transform& transform,
                                   const std::optional<SampledTexels>& sampled);

}  // namespace platform
