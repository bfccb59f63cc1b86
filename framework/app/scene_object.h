// Named objects that carry components, as an engine's scene has them: the framework's interface
// components live on objects found by name. The scene owns its objects; they last until Clear.
// UI thread only.
#pragma once

#include <memory>
#include <vector>

#include "framework/base/types.h"

namespace fw {

class SceneComponent {
 public:
  virtual ~SceneComponent() = default;
  // Called once, by SceneObject::StartComponents, as an engine starts a component.
  virtual void Start() {}

  bool started_ = false;
  bool destroyed_ = false;
};

class SceneObject {
 public:
  explicit SceneObject(const String& name) : name_(name) {}

  // The first object of that name; null when there is none.
  static SceneObject* Find(const String& name);
  static SceneObject& Create(const String& name);
  // Drops every object.
  static void Clear();

  const String& Name() const { return name_; }
  SceneObject* Parent() const { return parent_; }
  void SetParent(SceneObject* parent) { parent_ = parent; }

  template <typename T>
  T& AddComponent() {
    return static_cast<T&>(AddComponent(std::make_unique<T>()));
  }
  SceneComponent& AddComponent(std::unique_ptr<SceneComponent> component);
  // As an engine does, the component goes at RemoveDestroyed, so that it may destroy itself.
  void DestroyComponent(SceneComponent& component) { component.destroyed_ = true; }
  void RemoveDestroyed();
  // The first component of that class not destroyed; null when there is none.
  template <typename T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (component->destroyed_) continue;
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  // Starts each component not started yet.
  void StartComponents();

 private:
  String name_;
  SceneObject* parent_ = nullptr;  // another object of the scene
  std::vector<std::unique_ptr<SceneComponent>> components_;
};

}  // namespace fw
