// The pools of released components and the shared objects of the entity classes.

#include "framework/entities/collections/pools.h"
#include "framework/entities/kinds/entity_accessor_helpers.h"

namespace ecs {
namespace {

std::unique_ptr<EntityClassState> classState;

}  // namespace

EntityClassState& SharedClassState() {
  if (!classState) classState = std::make_unique<EntityClassState>();
  return *classState;
}

void ResetEntityClassState() {
  classState.reset();
  collections::Pools::Reset();
}

int Entity::PoolCount(int componentType) {
  return static_cast<int>(SharedClassState().pools[componentType].size());
}

}  // namespace ecs
