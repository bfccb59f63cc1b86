/*
 * Exercises the entity world through its public calls: creation on first use, destroying entities,
 * the per-frame update, lookups of map, player and camera, events by type, and a save and load
 * round trip. The tests reach the world through world(), whose first call creates it, so a check
 * for a missing world has to come before that call. Destroy() recurs as the step that shows which
 * state is dropped and which is kept.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/codec/streams.h"
#include "framework/entities/kinds/components.h"
#include "framework/entities/kinds/event_type.h"
#include "framework/entities/systems/render_systems.h"
#include "tests/support/entity_world_fixture.h"

namespace ecs {
namespace {

using fw::Bytes;
using WorldTest = EntityWorldTest;

TEST_F(WorldTest, TheFirstReadMakesOneEmptyWorld) {
  EXPECT_EQ(World::instance(), nullptr);
  int reached = 0;
  // The hook has to be in place before world() is first called, because the count is raised during
  // creation and later calls leave it at 1.
  EntityHooks::Get().ReachSingletons = [&reached] { ++reached; };
  World& made = world();
  EXPECT_EQ(reached, 1) << "the game's singletons are reached as the world is made";
  world();
  MakeSystem<InfoSystem>();
  EXPECT_EQ(reached, 1);
  EXPECT_EQ(&made, &world());
  EXPECT_EQ(&BaseSystem::world(), &made);
  EXPECT_EQ(made.entityManager().componentTypesCount(), ComponentType::Counts);
  EXPECT_EQ(made.entityManager().entitiesCount(), 0);
  EXPECT_EQ(made.systemManager().Count(), 0);
  EXPECT_TRUE(made.isNewGame());
  EXPECT_FALSE(made.isLoaded());
  testing::internal::CaptureStderr();
  made.Init();
  const std::string log = testing::internal::GetCapturedStderr();
  // Counting newlines proves that Init() on a world without systems writes exactly one line, not
  // merely that the text occurs somewhere.
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  EXPECT_NE(log.find("World.Init"), std::string::npos) << log;
  EXPECT_FALSE(made.systemManager().isPause());

  made.AddSystem(MakeSystem<InfoSystem>());
  testing::internal::CaptureStderr();
  made.Init();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "a world with systems says nothing";
}

TEST_F(WorldTest, DestroyEntityMarksTheEntityDestroyed) {
  const EntityPtr entity = NewEntity();
  entity->AddSpeed(0, 0, 0);
  world().DestroyEntity(entity);
  EXPECT_TRUE(entity->isDestroyed());
  // Destroying an entity also strips its components, and the lookup by id then gives null although
  // the test still holds the entity.
  EXPECT_FALSE(entity->hasSpeed());
  EXPECT_EQ(world().GetEntitySafety(entity->id()), nullptr);
}

TEST_F(WorldTest, UpdateCountsTheVisibleEntitiesEvenWithoutSystems) {
  for (int made = 0; made < 3; ++made) {
    const EntityPtr entity = NewEntity();
    world().visibleEntities().Add(entity.get(), entity);
  }
  world().Update(0);
  EXPECT_EQ(world().lastDrawCounts(), 3);
  world().Destroy();
  EXPECT_EQ(world().visibleEntities().Count(), 0);
}

TEST_F(WorldTest, QueriesFindTheMapAndThePlayerAndKeepThem) {
  EXPECT_EQ(world().map(), nullptr);
  EXPECT_EQ(world().camera(), nullptr);
  world().CreateMap(4, 3, 0, 0, 24, 24, 0, 0, std::nullopt);
  const auto map = world().map();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->mapChips.Length(), 3);
  EXPECT_EQ(map->mapChips[0].Length(), 4);
  const EntityPtr player = NewEntity();
  player->AddPlayer();
  EXPECT_EQ(world().playerEntity(), player);
  const EntityPtr camera = world().CreateCamera();
  EXPECT_EQ(world().camera(), camera);
  EXPECT_EQ(camera->camera()->scale, 100);
  world().Destroy();
  // The map and the player outlive Destroy() because the earlier queries have already found them,
  // while the camera is gone.
  EXPECT_EQ(world().map(), map);
  EXPECT_EQ(world().playerEntity(), player);
  EXPECT_EQ(world().camera(), nullptr);
}

TEST_F(WorldTest, EventsGoThroughTheWorldByTheirTypes) {
  int seen = 0;
  struct Listener {
    void OnCellChange(EntityPtr, int oldKey) { *seen += oldKey; }
    int* seen;
  } listener{&seen};
  world().AddEventHandler(EventType::CellChange, Handler(&listener, &Listener::OnCellChange));
  world().Send(EventType::CellChange, NewEntity(), 43);
  // The plain number 14 reaches the handler registered under CellChange, so the sum is 43 + 1 =
  // 44. After Destroy() the handler no longer runs and the sum stays there.
  world().Send(14, EntityPtr(), 1);
  EXPECT_EQ(seen, 44);
  world().Destroy();
  world().Send(EventType::CellChange, EntityPtr(), 1);
  EXPECT_EQ(seen, 44);
}

TEST_F(WorldTest, SavedWorldLoadsIntoAFreshOneAndSavesTheSameBytes) {
  NewEntity()->AddColor(9, 8, 7, 6).AddPosition(1, 2, 3);
  // A destroyed entity is saved as well, so it must come back under id 1 with its destroyed state.
  NewEntity()->Destroy(false);
  world().AddSystems(Systems::CreateSystems());
  fw::ByteArrayOutputStream output;
  world().Serialize(output);
  const Bytes saved = output.ToByteArray();
  std::vector<fw::String> names;
  for (const SystemPtr& system : world().systemManager().systems()) {
    // Names are compared rather than pointers, since loading builds other system objects.
    names.push_back(world().systemManager().GetSystemName(*system));
  }

  ResetFramework();
  fw::ByteArrayInputStream input(saved);
  world().Deserialize(input);
  // Nothing may be left unread, or reader and writer would disagree about the length of the
  // format.
  EXPECT_EQ(input.Available(), 0);
  EXPECT_TRUE(world().isLoaded());
  EXPECT_EQ(world().GetEntity(0)->color()->g, 8);
  EXPECT_TRUE(world().GetEntity(1)->isDestroyed());
  std::vector<fw::String> loadedNames;
  for (const SystemPtr& system : world().systemManager().systems()) {
    loadedNames.push_back(world().systemManager().GetSystemName(*system));
  }
  EXPECT_EQ(loadedNames, names);
  fw::ByteArrayOutputStream again;
  world().Serialize(again);
  EXPECT_EQ(again.ToByteArray(), saved);
}

}  // namespace
}  // namespace ecs
