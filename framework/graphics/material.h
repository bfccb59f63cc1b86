#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "framework/graphics/matrix.h"
#include "framework/graphics/paint_state.h"
#include "framework/graphics/shader_manager.h"
#include "framework/media/media_fwd.h"

namespace fw {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

// A shader with the image that it samples. Everything drawn with one material is one batch.
class Material : public std::enable_shared_from_this<Material> {
 public:
  using Value = std::variant<int, float, ColorF, std::array<float, 4>, Matrix4, ImagePtr>;
  struct Property {
    std::string name;
    Value value;
  };

  // The properties that this platform's shaders read.
  static constexpr const char* BLEND_COLOR = "_BlendColor";
  static constexpr const char* BLEND_ALPHA = "_BlendAlpha";

  Material(ShaderPtr shader, ImagePtr image);
  // The shader, properties and queue of `pattern` with another image.
  Material(const Material& pattern, ImagePtr image);

  const ShaderPtr& GetShader() const { return shader_; }
  const ImagePtr& GetImage() const { return image_; }
  void SetProperty(const Property& property);
  const Value* FindProperty(const std::string& name) const;
  int RenderQueue() const { return shader_->renderQueue + renderQueueOffset_; }
  int RenderQueueOffset() const { return renderQueueOffset_; }
  void SetRenderQueueOffset(int offset) { renderQueueOffset_ = offset; }

  // What its draws are given: the shader's state with the material's blend colour.
  const platform::RenderState& State() const { return state_; }
  // Draws geometry at once; the material supplies the call's texture and state.
  void Draw(platform::DrawCall call);
  // Keeps the material and its image from expiring.
  void MarkUsed();

  // A disposed material comes back to life when it is drawn with.
  void Dispose() { isDisposed_ = true; }
  bool IsDisposed() const { return isDisposed_; }
  // Whether what was batched with this material can no longer be drawn.
  bool IsBroken() const;

  std::string key_;
  int NotAccessFrame = 0;  // sweeps since it was last handed out or drawn
  bool UntiColor = false;  // it ignores vertex colours

 private:
  ShaderPtr shader_;
  ImagePtr image_;
  platform::RenderState state_;
  std::map<std::string, Value> properties_;
  int renderQueueOffset_ = 0;
  bool isDisposed_ = false;
};

}  // namespace fw
