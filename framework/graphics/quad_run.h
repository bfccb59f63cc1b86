#pragma once

#include <array>
#include <vector>

#include "framework/graphics/material.h"
#include "platform/gpu/gpu.h"

namespace fw {

class Image;

// Textured quads that go to the GPU at once, as one draw for each run of quads that share their
// texture and settings, in the order they came. A picture laid out in many tiles so costs one draw
// instead of one a tile, with the same triangles and so the same pixels.
class QuadRun {
 public:
  // A quad of the GUI pass, drawn from `texture` (that of `sheet`).
  void AddGui(const Image& sheet, const platform::Texture& texture, bool alphaBlend,
              const platform::GuiQuad& quad);
  // A quad of four corners, in the order of the quad indices, drawn with `material`.
  void AddDrawn(const Image& sheet, const MaterialPtr& material,
                const std::array<platform::Vertex, 4>& corners);
  // Sends what is held; a run holds quads only while the caller lets it.
  void Flush();
  // Forgets what is held.
  void Drop();

 private:
  enum class Kind { None, Gui, Drawn };

  Kind kind_ = Kind::None;
  const Image* sheet_ = nullptr;
  const platform::Texture* texture_ = nullptr;  // of a run of GUI quads
  MaterialPtr material_;                        // of a run of drawn quads
  bool alphaBlend_ = false;
  std::vector<platform::GuiQuad> guiQuads_;
  std::vector<platform::Vertex> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace fw
