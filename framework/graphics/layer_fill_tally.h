#pragma once

#include <vector>

#include "framework/base/string.h"
#include "platform/gpu/gpu.h"

namespace fw {

class Material;

// While on, adds up the pixels that the meshes of each depth layer cover in the target they are
// drawn into, picture by picture, so that a frame's work can be told apart by what it draws. It
// reckons from the geometry, as the GPU's own count does, but before any cut to a drawing area.
// It also gives each layer and picture a label of the GPU's count, which then tells what the
// frames filled after every cut, redraw areas and all.
namespace LayerFillTally {

struct Share {
  bool onScreen = false;  // else into a render target
  int layer = 0;
  String picture;  // the name of the material's image; empty for none
  double pixels = 0;
};

void Start();
// The shares since Start, largest first; the tally is then off, and its labels are forgotten.
std::vector<Share> Stop();
// Counts a draw of the layer's meshes while the tally is on.
void Add(int layer, const Material& material, std::span<const platform::Vertex> vertices,
         std::span<const uint32_t> indices, const platform::Transform* transform);

// The label of the GPU's count for a draw of the layer's meshes: one for each layer and picture
// while the tally is on, and none while it is off.
platform::FillLabel LabelOf(int layer, const Material& material);
// The labelled pixels of the GPU's count as shares, largest first, while the labels are known.
std::vector<Share> SharesOf(std::span<const platform::TargetFill> fills);

}  // namespace LayerFillTally
}  // namespace fw
