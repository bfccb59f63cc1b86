// What the accessors of the component kinds share: the process's pools of released components and
// shared objects, and the steps of getting, taking and releasing a component of a kind. Included
// only by the accessors' own files.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "framework/entities/core/entity.h"
#include "framework/entities/kinds/components.h"

namespace ecs {

// What the entity classes keep for the whole process: one last-in-first-out pool of released
// components per kind, and the one object that every holder of a shared kind holds.
struct EntityClassState {
  std::array<std::vector<ComponentPtr>, ComponentType::Counts> pools;
  std::shared_ptr<MapComponent> map = std::make_shared<MapComponent>();
  std::shared_ptr<SyncAnimationComponent> syncAnimation =
      std::make_shared<SyncAnimationComponent>();
  std::shared_ptr<InvisibleComponent> invisible = std::make_shared<InvisibleComponent>();
  std::shared_ptr<PlayerComponent> player = std::make_shared<PlayerComponent>();
};

// Made on first use, and again after ResetEntityClassState.
EntityClassState& SharedClassState();

template <typename Kind>
std::shared_ptr<Kind> Entity::Get(int componentType) const {
  const ComponentPtr component = GetComponent(componentType);
  if (!component) return nullptr;
  auto typed = std::dynamic_pointer_cast<Kind>(component);
  if (!typed) throw WrongComponentClassException(fw::String("kind ") + componentType);
  return typed;
}

template <typename Kind>
std::shared_ptr<Kind> Entity::Take(int componentType) {
  std::vector<ComponentPtr>& pool = SharedClassState().pools[componentType];
  if (pool.empty()) return std::make_shared<Kind>();
  auto reused = std::static_pointer_cast<Kind>(pool.back());
  pool.pop_back();
  return reused;
}

template <typename Kind>
Entity& Entity::Release(int componentType) {
  const std::shared_ptr<Kind> held = Get<Kind>(componentType);
  if (!held) return *this;
  Remove(componentType);
  SharedClassState().pools[componentType].push_back(held);
  return *this;
}

}  // namespace ecs
