#pragma once

#include <optional>
#include <span>

#include "platform/gpu/gpu.h"

namespace fw {

class Material;
class Texture;

// What the alphas are of the texels that a point-filtered draw samples. A summary is kept by
// texture, by what its uploads last put in it and by area, so that a picture is read again only
// when it shows something new.
namespace TexelAlphas {

struct Summary {
  bool allOpaque = false;
  bool anyPartial = false;  // neither dropped by the test of visible fragments nor opaque
  // The largest rectangle of opaque texels (rows from the bottom); empty when there is none.
  platform::PixelRect solidCore;
};

// The picture's texture that the material samples; null for none and for a render target, whose
// texels cannot be read.
const Texture* SampledTexture(const Material& material);
// Of the texels between these corners; none where they cannot be read, or where they reach
// beyond the texture.
std::optional<Summary> Under(const Material& material, std::span<const platform::Vertex> corners);

}  // namespace TexelAlphas
}  // namespace fw
