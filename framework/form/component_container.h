#pragma once

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "framework/base/types.h"

namespace fw {

class UIComponent;
using ComponentPtr = std::shared_ptr<UIComponent>;

enum class DisplayModes {
  Form,    // updated and drawn with its container
  Float,   // held by the form and drawn above all forms; not updated by its container
  Manual,  // updated with its container, drawn by its owner
};

// Something that holds UI components: a form, or another component. Lookups by template argument
// match derived types too, those by type_info only the exact type; without a match they give null.
class IComponentContainer {
 public:
  using ComponentList = std::vector<ComponentPtr>;

  virtual ~IComponentContainer() = default;

  ComponentList& Components() { return components_; }
  const ComponentList& Components() const { return components_; }

  template <typename T>
  std::shared_ptr<T> AddComponent(std::shared_ptr<T> component, DisplayModes mode, int layer) {
    Attach(component, mode, layer);
    return component;
  }
  template <typename T>
  std::shared_ptr<T> AddComponent(std::shared_ptr<T> component) {
    return AddComponent(component, component->DefaultDisplayMode, component->DefaultLayer);
  }
  // A component that no container holds any more is disposed.
  void RemoveComponent(ComponentPtr component);

  ComponentPtr GetComponent(const String& name) const;
  ComponentPtr GetComponent(const std::type_info& type) const;
  ComponentPtr GetComponent(const std::type_info& type, const String& name) const;
  ComponentList GetComponents(const std::type_info& type) const;

  template <typename T>
  std::vector<std::shared_ptr<T>> GetComponents() const {
    std::vector<std::shared_ptr<T>> matches;
    for (const ComponentPtr& component : SearchOrder()) {
      if (auto match = std::dynamic_pointer_cast<T>(component)) matches.push_back(match);
    }
    return matches;
  }
  template <typename T>
  std::shared_ptr<T> GetComponent() const {
    const auto matches = GetComponents<T>();
    return matches.empty() ? nullptr : matches.front();
  }
  template <typename T>
  std::shared_ptr<T> GetComponent(const String& name) const {
    for (const auto& match : GetComponents<T>()) {
      if (match->Name == name) return match;
    }
    return nullptr;
  }

 private:
  virtual void Attach(const ComponentPtr& component, DisplayModes mode, int layer) = 0;
  // The components that a lookup considers.
  virtual ComponentList SearchOrder() const { return components_; }

  ComponentList components_;
};

}  // namespace fw
