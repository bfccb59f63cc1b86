/*
 * Keeps named objects in one list for the whole program and runs their components' start and
 * removal; Clear destroys the objects, so pointers from Find and references from Create end with
 * it.
 */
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

SceneComponent& SceneObject::AddComponent(std::unique_ptr<SceneComponent> component) {
  components_.push_back(std::move(component));
  return *components_.back();
}

void SceneObject::RemoveDestroyed() {
  std::erase_if(components_, [](const auto& component) { return component->destroyed_; });
}

void SceneObject::StartComponents() {
  for (const auto& component : components_) {
    if (component->started_ || component->destroyed_) continue;
    // Set before the call, so a nested StartComponents does not start it twice.
    component->started_ = true;
    component->Start();
  }
}

}  // namespace fw
