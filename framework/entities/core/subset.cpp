/*
 * Keeps the entities that match one filter and tells listeners about them once the member set is
 * up to date. Only Add consults the filter; Remove takes the entity out without testing it.
 */
#include "framework/entities/core/subset.h"

namespace ecs {

bool Subset::Add(const EntityPtr& entity) {
  if (!filter_->Matches(entity.get())) return false;
  entities_.TryAdd(entity.get(), entity);
  // The answer is about matching, not joining, so the longer Add also raises its event for an
  // existing member.
  return true;
}

bool Subset::Add(const EntityPtr& entity, int componentType, const ComponentPtr& component) {
  if (!Add(entity)) return false;
  OnEntityAdded.Raise(entity, componentType, component);
  return true;
}

void Subset::Remove(const EntityPtr& entity, int componentType, const ComponentPtr& component) {
  if (entities_.Remove(entity.get())) OnEntityRemoved.Raise(entity, componentType, component);
}

void Subset::ChangeComponent(const EntityPtr& entity, int componentType,
                             const ComponentPtr& oldComponent, const ComponentPtr& newComponent) {
  OnEntityComponentChanged.Raise(entity, componentType, oldComponent, newComponent);
}

fw::String Subset::ToString() const {
  return fw::String("Subset : ") + filter_->ToString() + ", " +
         fw::String(std::to_string(filter_->GetHashCode()));
}

}  // namespace ecs
