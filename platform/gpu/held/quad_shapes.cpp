/*
 * Works out a quad's shape on the first request and keeps the answer, even when it is none.
 */
#include "platform/gpu/held/quad_shapes.h"

namespace platform {

const QuadShape* QuadShapes::Of(const DrawCall& call, size_t nth) {
  // Growth can move the shapes, so a pointer returned earlier may not outlast it.
  if (nth >= shapes_.size()) shapes_.resize(nth + 1);
  std::optional<std::optional<QuadShape>>& known = shapes_[nth];
  if (!known) {
    // Filled before the corners are checked, so that a non-quad is not tried again.
    known.emplace();
    const std::optional<std::array<Vertex, 4>> corners =
        QuadCorners(call.vertices, call.indices, nth);
    if (corners) {
      const Transform& transform = call.transform ? *call.transform : kIdentityTransform;
      known->emplace(QuadShape{.inside = InnerPixelsOf(*corners, kQuadTriangles, transform),
                               .map = TexelMapOf(*corners, kQuadTriangles, transform),
                               .depth = DepthBoundsOf(*corners, transform)});
    }
  }
  return known->has_value() ? &**known : nullptr;
}

}  // namespace platform
