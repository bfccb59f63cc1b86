/*
 * Finds components by name or by exact type. The lookups here go through SearchOrder, so a
 * container that overrides it widens them together.
 */
#include "framework/form/component_container.h"

#include "framework/form/ui_component.h"

namespace fw {
namespace {

ComponentPtr FirstNamed(const IComponentContainer::ComponentList& components, const String& name) {
  for (const ComponentPtr& component : components) {
    if (component->Name == name) return component;
  }
  return nullptr;
}

}  // namespace

// Taken by value, so the component stays alive through the call even if the caller passes an
// element of the container's own list.
void IComponentContainer::RemoveComponent(ComponentPtr component) {
  if (component) component->InvokeRemoveComponent(*this);
}

ComponentPtr IComponentContainer::GetComponent(const String& name) const {
  return FirstNamed(SearchOrder(), name);
}

ComponentPtr IComponentContainer::GetComponent(const std::type_info& type) const {
  const ComponentList matches = GetComponents(type);
  return matches.empty() ? nullptr : matches.front();
}

ComponentPtr IComponentContainer::GetComponent(const std::type_info& type,
                                               const String& name) const {
  return FirstNamed(GetComponents(type), name);
}

IComponentContainer::ComponentList IComponentContainer::GetComponents(
    const std::type_info& type) const {
  ComponentList matches;
  for (const ComponentPtr& component : SearchOrder()) {
    // typeid needs a reference to the object to see its dynamic type; applied to the pointer it
    // would name the pointer's type.
    const UIComponent& candidate = *component;
    if (typeid(candidate) == type) matches.push_back(component);
  }
  return matches;
}

}  // namespace fw
