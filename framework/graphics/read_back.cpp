/*
 * Moves pixels between ordinary textures and the GPU. RenderMeshesInto uploads an image to a
 * render target of the same size, draws the collected meshes over it, and lets CopyPixels bring
 * the result back into the image. Both bind the target for the length of their scope.
 */
#include "framework/graphics/read_back.h"

#include "framework/graphics/graphics.h"
#include "framework/graphics/material_manager.h"
#include "framework/graphics/mesh_manager.h"
#include "framework/media/texture.h"

namespace fw {
namespace {

// Covers the target with a clip-region quad, so that meshes whose material tests the stencil are
// drawn everywhere.
void OpenWholeStencil(float width, float height) {
  const std::array<platform::Vertex, 4> corners = {
      {{0, 0}, {width, 0}, {width, height}, {0, height}}};
  MaterialManager::GetInstance()
      .GetMaterial(PaintState{}, nullptr, {.clipRegion = true})
      ->Draw({.vertices = corners, .indices = kQuadIndices});
}

}  // namespace

void CopyPixels(const Texture& target, Texture& texture) {
  const int width = texture.Width();
  const int height = texture.Height();
  const platform::ScopedTarget bound(target.Gpu());
  // The rows to read start at the height difference: for a target 256 high and a texture 100 high,
  // y is 156. The texture must fit within the target, or y turns negative.
  const auto rgba = platform::GetGpu().ReadPixels({0, target.Height() - height, width, height});
  std::vector<Color> pixels;
  for (size_t i = 0; i < rgba.size(); i += 4) {
    const int argb = Graphics::GetColorOfRGB(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]);
    pixels.push_back(Graphics::ArgbToColor(argb));
  }
  texture.SetPixels(texture.Bounds(), pixels);
  texture.Apply();
}

void RenderMeshesInto(Texture& texture, const Graphics& g) {
  platform::Gpu& gpu = platform::GetGpu();
  const Texture target(gpu.CreateRenderTarget(texture.Width(), texture.Height()));
  target.Gpu()->Upload(texture.Rgba());

  const platform::ScopedTarget bound(target.Gpu());
  // Only depth is cleared, as clearing colour would wipe the pixels just uploaded.
  gpu.Clear({.depth = true});
  OpenWholeStencil(texture.Width(), texture.Height());
  for (int id = 0; id < g.GetMeshManagerCount(); ++id) {
    if (MeshManager* manager = g.GetMeshManager(id)) manager->RenderMesh({});
  }
  CopyPixels(target, texture);
}

}  // namespace fw
