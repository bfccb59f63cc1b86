#pragma once

#include <vector>

#include "framework/base/string.h"
#include "platform/engine/gpu.h"

namespace fw {

class Material;

// While on, adds up the pixels that the meshes of each depth layer cover in the target they are
// drawn into, picture by picture, so that a frame's work can be told apart by what it draws. It
// reckons from the geometry, as the GPU's own count does, but before any cut to a drawing area.
namespace LayerFillTally {

struct Share {
  bool onScreen = false;  // else into a render target
  int layer = 0;
  String picture;  // the name of the material's image; empty for none
  double pixels = 0;
};

void Start();
// The shares since Start, largest first; the tally is then off.
std::vector<Share> Stop();
// Counts a draw of the layer's meshes while the tally is on.
void Add(int layer, const Material& material, std::span<const platform::Vertex> vertices,
         std::span<const uint32_t> indices, const platform::Transform* transform);

}  // namespace LayerFillTally
}  // namespace fw
