// Draws the depth-sorted records that the render pass of the entity framework leaves, in their
// order: each record is one layer of a sprite at a screen position, with its texture rectangle,
// drawn size, translucency, tint and turn.
#pragma once

#include <functional>

namespace fw {
class Graphics;
class ResourceManager;
}  // namespace fw

namespace ecs {

class ZSortBuffer;

struct ZSortDrawing {
  // The resource set of a number, or null.
  using ResourceSets = std::function<fw::ResourceManager*(int set)>;

  // Records whose sprite or image cannot be found are left out.
  static void Draw(fw::Graphics& g, const ZSortBuffer& buffer, int type,
                   const ResourceSets& resources);
};

}  // namespace ecs
