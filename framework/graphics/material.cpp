/*
 * Pairs a shader with an image and supplies the texture and render state of each draw call before
 * it goes to the GPU. The state starts as the shader's own, and the blend properties are written
 * into it as they are set, so that Draw only has to copy it. Drawing revives a disposed material,
 * but without its image's texture nothing is drawn.
 */
#include "framework/graphics/material.h"

#include "framework/base/config.h"
#include "framework/media/image.h"
#include "framework/media/texture.h"

namespace fw {

Material::Material(ShaderPtr shader, ImagePtr image)
    : key_(Deref(shader).name),
      shader_(std::move(shader)),
      image_(std::move(image)),
      state_(shader_->state) {}

// The copy keeps the pattern's key_, by which MaterialManager finds it again, but starts
// undisposed and with no idle sweeps counted.
Material::Material(const Material& pattern, ImagePtr image) : Material(pattern) {
  image_ = std::move(image);
  NotAccessFrame = 0;
  isDisposed_ = false;
}

void Material::SetProperty(const Property& property) {
  properties_[property.name] = property.value;
  const auto* color = std::get_if<ColorF>(&property.value);
  const auto* number = std::get_if<float>(&property.value);
  if (color && property.name == BLEND_COLOR) {
    // The alpha stays as it was, since only a float BLEND_ALPHA changes it; the two may thus be
    // set in either order.
    state_.blendColor = {color->r, color->g, color->b, state_.blendColor.a};
  }
  if (number && property.name == BLEND_ALPHA) state_.blendColor.a = *number;
}

const Material::Value* Material::FindProperty(const std::string& name) const {
  const auto found = properties_.find(name);
  return found == properties_.end() ? nullptr : &found->second;
}

void Material::Draw(platform::DrawCall call) {
  isDisposed_ = false;
  if (image_) {
    // A kept mesh can outlast its image's texture.
    image_->CheckUse();
    if (!image_->GetImage()) return;
    call.texture = image_->GetImage()->Gpu().get();
  }
  call.state = state_;
  platform::GetGpu().Draw(call);
}

void Material::MarkUsed() {
  NotAccessFrame = 0;
  if (!image_) return;
  image_->checkCount_ = Config::checkCount_;
}

bool Material::IsBroken() const { return isDisposed_ || (image_ && image_->IsDisposed()); }

}  // namespace fw
