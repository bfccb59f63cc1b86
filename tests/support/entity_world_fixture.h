#pragma once

// A test of the entity framework that starts from a new world and empty class pools, and leaves
// none behind.

#include <gtest/gtest.h>

#include "framework/entities/core/entity_hooks.h"
#include "framework/entities/core/world.h"
#include "framework/entities/systems/button_systems.h"
#include "framework/entities/systems/system_hooks.h"

namespace ecs {

// A new world, empty class pools and the default hooks.
inline void ResetEntityFramework() {
  World::DestroyWorld();
  ResetEntityClassState();
  EntityHooks::Reset();
  SystemHooks::Reset();
  MenuSystem::ResetClassState();
}

class EntityWorldTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetFramework(); }
  void TearDown() override { ResetFramework(); }

  static void ResetFramework() { ResetEntityFramework(); }

  World& world() { return World::world(); }
  EntityPtr NewEntity() { return world().CreateEntity(EntityType::Base); }
};

}  // namespace ecs
