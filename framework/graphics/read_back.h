#pragma once

// Getting what the GPU has drawn into the pixels of an ordinary image.

namespace fw {

class Graphics;
class Texture;

// Copies the top-left corner of a render target into a texture.
void CopyPixels(const Texture& target, Texture& texture);

// Draws the meshes that an image's context has collected over the pixels of that image. They are
// drawn in one go, so clips that changed along the way cannot be honoured, and none is.
void RenderMeshesInto(Texture& texture, const Graphics& g);

}  // namespace fw
