// Makes entities and hands out their ids, keeps the table of registered entities, keeps one live
// subset per filter current as components come and go, and writes and reads every entity with
// its components as one block.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/codec/streams.h"
#include "framework/entities/collections/ordered_map.h"
#include "framework/entities/core/entity.h"
#include "framework/entities/core/filter.h"
#include "framework/entities/core/subset.h"

namespace ecs {

class EntityManager {
 public:
  explicit EntityManager(int componentTypesCount);
  EntityManager(const EntityManager&) = delete;
  EntityManager& operator=(const EntityManager&) = delete;
  virtual ~EntityManager();

  int componentTypesCount() const { return componentTypesCount_; }
  int entitiesCount() const { return entities_.Count(); }
  int subsetsCount() const { return static_cast<int>(subsets_.size()); }

  // A new entity of that kind, registered under the next id unless it is a draft (id -1).
  // Throws when the kind is unknown.
  EntityPtr CreateEntity(int type, bool isDraft);
  // Makes the entity of a kind, or answers null for a kind it does not know.
  virtual EntityPtr Create(int type, int id);
  // Registers the entity unless it is a draft, and attaches the manager's listeners to it.
  void AddEntity(const EntityPtr& entity, bool isDraft);
  // Empties the entity and detaches its listeners; with `remove` also unregisters it. Called by
  // Entity::Destroy, which marks the entity destroyed afterwards.
  void DestroyEntity(Entity& entity, bool remove);
  // Destroys every registered entity and then empties the table.
  void DestroyAllEntities();
  // Destroys each entity of a copy of the sequence, in its order, except `exclude`.
  void DestroyEntities(std::vector<EntityPtr> entities, const EntityPtr& exclude, bool remove);
  void DestroyEntities(const Subset& subset, const EntityPtr& exclude, bool remove);

  void OnEntityComponentAdded(const EntityPtr& entity, int componentType,
                              const ComponentPtr& component);
  void OnEntityComponentRemoved(const EntityPtr& entity, int componentType,
                                const ComponentPtr& component);
  void OnEntityComponentChanged(const EntityPtr& entity, int componentType,
                                const ComponentPtr& oldComponent, const ComponentPtr& newComponent);

  // The live subset of the filter, made on the first request; equal filters share one.
  SubsetPtr GetSubSet(const IFilter& filter);
  // Throws collections::KeyNotFoundException for an id that is not registered.
  EntityPtr GetEntity(int id) const;
  // Null for an id that is not registered.
  EntityPtr GetEntitySafety(int id) const;
  // The registered entities, in the order of registration.
  std::vector<EntityPtr> Entities() const { return entities_.Values(); }

  // The counter, the count, each entity's kind, id and destroyed flag, then each entity's
  // components.
  void Serialize(fw::OutputStream& stream);
  // Adds the entities read to those registered; the counter continues from the one read.
  void Deserialize(fw::InputStream& stream);
  // Writes each subset to the log when debugging.
  void PrintSubsets() const;

 protected:
  virtual void OnBeforeSerialize() {}
  virtual void OnAfterDeserialize() {}

 private:
  int NextId();

  struct SubsetEntry {
    std::unique_ptr<IFilter> filter;
    SubsetPtr subset;
  };

  int componentTypesCount_ = 0;
  int createdEntitesNum_ = 0;
  collections::OrderedMap<int, EntityPtr> entities_;
  std::vector<SubsetEntry> subsets_;
};

// The template game's manager: it knows the base entity kind only.
class MyEntityManager : public EntityManager {
 public:
  explicit MyEntityManager(int componentTypesCount) : EntityManager(componentTypesCount) {}

  EntityPtr Create(int type, int id) override { return EntityManager::Create(type, id); }
};

// Whether an entity is there and not destroyed.
struct EntityExtension {
  static bool IsAlive(const EntityPtr& entity) { return entity && !entity->isDestroyed(); }
  static bool IsNullOrDestroyed(const EntityPtr& entity) { return !IsAlive(entity); }
};

}  // namespace ecs
