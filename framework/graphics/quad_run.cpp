/*
 * Gathers consecutive quads with equal settings into one draw call. An added quad that differs
 * from the pending run in kind, sheet or settings flushes it first, so quads are drawn in the
 * order they came. Sheets and textures are held by plain pointer and must live until the run is
 * flushed or dropped, and the last run needs a Flush from the caller.
 */
#include "framework/graphics/quad_run.h"

#include "framework/graphics/diagnostics.h"
#include "framework/graphics/mesh_builder.h"

namespace fw {

void QuadRun::AddGui(const Image& sheet, const platform::Texture& texture, bool alphaBlend,
                     const platform::GuiQuad& quad) {
  const bool continues =
      kind_ == Kind::Gui && sheet_ == &sheet && texture_ == &texture && alphaBlend_ == alphaBlend;
  if (!continues) {
    Flush();
    kind_ = Kind::Gui;
    sheet_ = &sheet;
    texture_ = &texture;
    alphaBlend_ = alphaBlend;
  }
  guiQuads_.push_back(quad);
}

// A material keeps the state it was made with, so quads of one material share their settings.
void QuadRun::AddDrawn(const Image& sheet, const MaterialPtr& material,
                       const std::array<platform::Vertex, 4>& corners) {
  const bool continues = kind_ == Kind::Drawn && sheet_ == &sheet && material_ == material;
  if (!continues) {
    Flush();
    kind_ = Kind::Drawn;
    sheet_ = &sheet;
    material_ = material;
  }
  // Taken before the corners are inserted, so the second quad's indices start at 4.
  const auto first = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), corners.begin(), corners.end());
  for (const uint32_t index : kQuadIndices) indices_.push_back(first + index);
}

void QuadRun::Flush() {
  switch (kind_) {
    case Kind::None:
      return;
    case Kind::Gui:
      platform::GetGpu().DrawGui(*texture_, guiQuads_, alphaBlend_);
      break;
    case Kind::Drawn:
      material_->Draw({.vertices = vertices_, .indices = indices_});
      break;
  }
  // Has to come before Drop, which forgets the sheet.
  Diagnostics::LogDrawCall(sheet_);
  Drop();
}

void QuadRun::Drop() {
  kind_ = Kind::None;
  sheet_ = nullptr;
  texture_ = nullptr;
  material_.reset();
  guiQuads_.clear();
  vertices_.clear();
  indices_.clear();
}

}  // namespace fw
