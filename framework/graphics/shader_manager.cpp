/*
 * Keeps one process-wide map from a shader's name to the shared shader, where registering a name
 * again replaces the earlier entry.
 */
#include "framework/graphics/shader_manager.h"

#include "framework/base/errors.h"

namespace fw {

ShaderManager& ShaderManager::GetInstance() {
  static ShaderManager instance;
  return instance;
}

ShaderPtr ShaderManager::Find(const std::string& name) const {
  const auto found = shaders_.find(name);
  return found == shaders_.end() ? nullptr : found->second;
}

void ShaderManager::Regist(const ShaderPtr& shader) { shaders_[Deref(shader).name] = shader; }

}  // namespace fw
