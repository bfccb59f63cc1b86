#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/gpu/gpu.h"

namespace fw {

class CoverMap;
class Material;

// Finds the triangles that opaque quads drawn after them hide wholly, so that they need not be
// drawn at all. The pieces come in runs, each run drawn over all the runs before it whatever the
// depths; within a run the depth buffer decides. A quad hides what lies under it only where every
// fragment it covers is sure to be written, whatever lay there: an upright quad on texels that are
// all opaque, with opaque vertices, drawn without a blend that reads the destination, and where no
// draw of its own run that writes depth could have left a see-through fragment in front of it.
class HiddenTriangles {
 public:
  struct Piece {
    int run = 0;  // ascending: a later run covers the earlier ones
    const Material* material = nullptr;
    std::span<const platform::Vertex> vertices;
    std::span<const uint32_t> indices;
    platform::DrawVersion version = platform::kUnversioned;  // of the vertices and indices
    const platform::Transform* transform = nullptr;          // none is the identity
    bool mayCover = false;  // its opaque quads may hide earlier runs
  };

  HiddenTriangles();
  ~HiddenTriangles();
  HiddenTriangles(const HiddenTriangles&) = delete;
  HiddenTriangles& operator=(const HiddenTriangles&) = delete;

  // Of each piece, the indices left to draw, in their order; none where every triangle stays.
  // `width` and `height` are the bound target's, in pixels.
  std::vector<std::optional<std::vector<uint32_t>>> Find(std::span<const Piece> pieces, int width,
                                                         int height);

 private:
  class KnownPieces;

  // Kept from frame to frame, so that its rows need not grow again each time.
  std::unique_ptr<CoverMap> covers_;
  std::unique_ptr<KnownPieces> known_;
};

}  // namespace fw
