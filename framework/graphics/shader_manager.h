#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/gpu/gpu.h"

namespace fw {

// A named render state, with its place in the order of batches.
struct Shader {
  static constexpr int QUEUE_GEOMETRY = 2000;
  static constexpr int QUEUE_ALPHA_TEST = 2450;
  static constexpr int QUEUE_TRANSPARENT = 3000;

  std::string name;
  platform::RenderState state;
  int renderQueue = QUEUE_GEOMETRY;
};

using ShaderPtr = std::shared_ptr<const Shader>;

// The shaders by name. One that is registered beforehand wins over a generated one.
class ShaderManager {
 public:
  static ShaderManager& GetInstance();

  ShaderPtr Find(const std::string& name) const;  // null when there is none
  void Regist(const ShaderPtr& shader);

 private:
  std::unordered_map<std::string, ShaderPtr> shaders_;
};

}  // namespace fw
