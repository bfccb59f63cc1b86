#include "framework/app/scene_object.h"

namespace fw {
namespace {

std::vector<std::unique_ptr<SceneObject>> scene;

}  // namespace

SceneObject* SceneObject::Find(const String& name) {
  for (const auto& object : scene) {
    if (object->Name() == name) return object.get();
  }
  return nullptr;
}

SceneObject& SceneObject::Create(const String& name) {
  scene.push_back(std::make_unique<SceneObject>(name));
  return *scene.back();
}

void SceneObject::Clear() { scene.clear(); }

void SceneObject::StartComponents() {
  for (const auto& component : components_) {
    if (component->started_) continue;
    component->started_ = true;
    component->Start();
  }
}

}  // namespace fw
