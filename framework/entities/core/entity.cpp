#include "framework/entities/core/entity.h"

#include "framework/base/log.h"
#include "framework/codec/stream_util.h"
#include "framework/entities/core/entity_manager.h"
#include "framework/entities/kinds/components.h"

namespace ecs {
namespace {

constexpr int kSlotFilled = 1;
constexpr int kSlotEmpty = 0;

}  // namespace

fw::String Entity::ToString() const { return fw::String("Entity id : ") + id_; }

bool Entity::Contains(int componentType) const { return GetComponent(componentType) != nullptr; }

bool Entity::ContainsAll(std::span<const int> componentTypes) const {
  for (int kind : componentTypes) {
    if (!Contains(kind)) return false;
  }
  return true;
}

bool Entity::ContainsAny(std::span<const int> componentTypes) const {
  for (int kind : componentTypes) {
    if (Contains(kind)) return true;
  }
  return false;
}

void Entity::Serialize(fw::OutputStream& stream) const {
  fw::StreamUtil::WriteInt(stream, id_);
  fw::StreamUtil::WriteBoolean(stream, isDestroyed_);
}

void Entity::Deserialize(fw::InputStream& stream) {
  id_ = fw::StreamUtil::ReadInt(stream);
  isDestroyed_ = fw::StreamUtil::ReadBoolean(stream);
}

void Entity::Destroy(bool removeFromManager) {
  if (isDestroyed_) return;
  // The manager's table may hold the last reference.
  const EntityPtr keepAlive = shared_from_this();
  fw::Deref(entityManager_).DestroyEntity(*this, removeFromManager);
  isDestroyed_ = true;
}

void Entity::DisposeEvents() {
  OnComponentAdded.Clear();
  OnComponentRemoved.Clear();
  OnComponentChanged.Clear();
}

Entity& Entity::Reuse(int id) {
  id_ = id;
  isDestroyed_ = false;
  return *this;
}

EntityPtr Entity::Clone() const {
  const EntityPtr copy = fw::Deref(entityManager_).CreateEntity(type(), false);
  CopyComponents(*this, *copy);
  return copy;
}

void Entity::OnAddComponent(int componentType, const ComponentPtr& component) {
  OnComponentAdded.Raise(Self(), componentType, component);
}

void Entity::OnRemoveComponent(int componentType, const ComponentPtr& component) {
  OnComponentRemoved.Raise(Self(), componentType, component);
}

void Entity::OnChangeComponent(int componentType, const ComponentPtr& oldComponent,
                               const ComponentPtr& newComponent) {
  OnComponentChanged.Raise(Self(), componentType, oldComponent, newComponent);
}

BaseEntity::BaseEntity(int id, int componentTypesCount, EntityManager* entityManager)
    : Entity(id, entityManager), components_(componentTypesCount) {}

fw::String BaseEntity::ToString() const {
  fw::String text = fw::String("BaseEntity id : ") + id();
  for (const ComponentPtr& component : components_) {
    if (component) text += fw::String("\n") + component->Describe();
  }
  return text;
}

Entity& BaseEntity::Add(int componentType, ComponentPtr component) {
  ComponentPtr& slot = components_[componentType];
  if (slot) return *this;
  slot = component;
  OnAddComponent(componentType, component);
  return *this;
}

Entity& BaseEntity::RemoveAll() {
  for (int kind = 0; kind < components_.Length(); ++kind) Remove(kind);
  return *this;
}

Entity& BaseEntity::Remove(int componentType) {
  ComponentPtr& slot = components_[componentType];
  if (!slot) return *this;
  const ComponentPtr removed = std::move(slot);
  slot = nullptr;
  OnRemoveComponent(componentType, removed);
  return *this;
}

Entity& BaseEntity::Change(int componentType, ComponentPtr newComponent) {
  ComponentPtr& slot = components_[componentType];
  if (!slot) return Add(componentType, std::move(newComponent));
  const ComponentPtr old = std::exchange(slot, newComponent);
  OnChangeComponent(componentType, old, newComponent);
  return *this;
}

bool BaseEntity::Contains(int componentType) const { return components_[componentType] != nullptr; }

bool BaseEntity::ContainsAll(std::span<const int> componentTypes) const {
  return Entity::ContainsAll(componentTypes);
}

bool BaseEntity::ContainsAny(std::span<const int> componentTypes) const {
  return Entity::ContainsAny(componentTypes);
}

ComponentPtr BaseEntity::GetComponent(int componentType) const {
  return components_[componentType];
}

void BaseEntity::CopyComponents(const Entity& clone, Entity& entity) const {
  for (int kind = 0; kind < components_.Length(); ++kind) {
    if (components_[kind]) entity.Add(kind, clone.GetComponent(kind));
  }
}

void BaseEntity::SerializeComponents(fw::OutputStream& stream) const {
  fw::StreamUtil::WriteByte(stream, components_.Length());
  for (const ComponentPtr& component : components_) {
    if (!component) {
      fw::StreamUtil::WriteByte(stream, kSlotEmpty);
      continue;
    }
    fw::StreamUtil::WriteByte(stream, kSlotFilled);
    component->OnBeforeSerialize();
    component->Serialize(stream);
    component->SerializeExtra(stream);
  }
}

void BaseEntity::DeserializeComponents(fw::InputStream& stream) {
  const int slotCount = fw::StreamUtil::ReadByte(stream);
  components_ = fw::Array<ComponentPtr>(fw::Deref(entityManager()).componentTypesCount());
  for (int kind = 0; kind < slotCount; ++kind) {
    if (fw::StreamUtil::ReadByte(stream) != kSlotFilled) continue;
    const ComponentPtr component = ComponentFactory::Create(kind);
    if (!component) {
      fw::Log::Println(ToString());
      throw MissingComponentException(fw::String("no component class of kind ") + kind);
    }
    component->Deserialize(stream);
    component->DeserializeExtra(stream);
    component->OnDeserialized();
    Add(kind, component);
  }
}

}  // namespace ecs
