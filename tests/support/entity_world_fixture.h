#pragma once

// A test of the entity framework that starts from a new world and empty class pools, and leaves
// none behind.

#include <gtest/gtest.h>

#include "framework/entities/core/entity_hooks.h"
#include "framework/entities/core/world.h"

namespace ecs {

class EntityWorldTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetFramework(); }
  void TearDown() override { ResetFramework(); }

  static void ResetFramework() {
    World::DestroyWorld();
    ResetEntityClassState();
    EntityHooks::Reset();
  }

  World& world() { return World::world(); }
  EntityPtr NewEntity() { return world().CreateEntity(EntityType::Base); }
};

}  // namespace ecs
