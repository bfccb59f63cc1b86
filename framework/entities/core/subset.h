// The live set of the entities that match a filter, kept current by the entity manager as
// components are added and removed. Members are walked in the order in which they joined.
#pragma once

#include <memory>
#include <vector>

#include "framework/base/string.h"
#include "framework/entities/collections/ordered_map.h"
#include "framework/entities/core/entity.h"
#include "framework/entities/core/filter.h"
#include "framework/entities/core/listener_list.h"

namespace ecs {

class Subset {
 public:
  using EntityAddedEvent = ListenerList<const EntityPtr&, int, const ComponentPtr&>;
  using EntityRemovedEvent = ListenerList<const EntityPtr&, int, const ComponentPtr&>;
  using EntityComponentChangedEvent =
      ListenerList<const EntityPtr&, int, const ComponentPtr&, const ComponentPtr&>;
  // Members by identity, in the order in which they joined.
  using Members = collections::OrderedMap<const Entity*, EntityPtr>;

  explicit Subset(const IFilter& filter) : filter_(filter.Clone()) {}

  // Raised when an entity matches after a change (also when it was a member already), when it
  // stops matching, and when any entity replaces a component.
  EntityAddedEvent OnEntityAdded;
  EntityRemovedEvent OnEntityRemoved;
  EntityComponentChangedEvent OnEntityComponentChanged;

  int count() const { return entities_.Count(); }
  // The members themselves: walk Snapshot() instead when the walk changes membership.
  const Members& entities() const { return entities_; }
  // The first member, or null.
  EntityPtr entity() const { return entities_.IsEmpty() ? nullptr : entities_.First().second; }
  bool Contains(const EntityPtr& entity) const { return entities_.ContainsKey(entity.get()); }
  // A copy of the members, in their order.
  std::vector<EntityPtr> Snapshot() const { return entities_.Values(); }
  const IFilter& filter() const { return *filter_; }

  // Adds a matching entity without raising anything; answers whether it matched.
  bool Add(const EntityPtr& entity);
  bool Add(const EntityPtr& entity, int componentType, const ComponentPtr& component);
  void Remove(const EntityPtr& entity, int componentType, const ComponentPtr& component);
  void ChangeComponent(const EntityPtr& entity, int componentType, const ComponentPtr& oldComponent,
                       const ComponentPtr& newComponent);
  // Empties the subset without raising anything.
  void Clear() { entities_.Clear(); }

  fw::String ToString() const;

 private:
  std::unique_ptr<IFilter> filter_;
  Members entities_;
};

using SubsetPtr = std::shared_ptr<Subset>;

}  // namespace ecs
