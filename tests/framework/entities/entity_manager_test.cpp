#include <gtest/gtest.h>

#include "framework/codec/stream_util.h"
#include "framework/codec/streams.h"
#include "framework/entities/kinds/components.h"
#include "tests/support/entity_world_fixture.h"

namespace ecs {
namespace {

using fw::Bytes;
using EntityManagerTest = EntityWorldTest;

Bytes Saved(EntityManager& manager) {
  fw::ByteArrayOutputStream output;
  manager.Serialize(output);
  return output.ToByteArray();
}

TEST_F(EntityManagerTest, IdsRunInSequenceAndDraftsTakeOneUnseen) {
  EntityManager& manager = world().entityManager();
  EXPECT_EQ(manager.CreateEntity(EntityType::Base, false)->id(), 0);
  const EntityPtr draft = manager.CreateEntity(EntityType::Base, true);
  EXPECT_TRUE(draft->isDraft());
  EXPECT_EQ(manager.CreateEntity(EntityType::Base, false)->id(), 2);
  EXPECT_EQ(manager.entitiesCount(), 2);
  EXPECT_THROW(manager.GetEntity(1), collections::KeyNotFoundException);
  EXPECT_EQ(manager.GetEntitySafety(-1), nullptr);
  try {
    manager.CreateEntity(MyEntityType::MapChip, false);
    FAIL();
  } catch (const fw::ArgumentException& error) {
    EXPECT_STREQ(error.what(), "Entity type (1) is undefined.");
  }
  // A draft's changes still reach the subsets.
  const SubsetPtr speeds = manager.GetSubSet(Filter::And({ComponentType::Speed}));
  draft->AddSpeed(0, 0, 0);
  EXPECT_TRUE(speeds->Contains(draft));
}

TEST_F(EntityManagerTest, AtTheCeilingTheLowestFreeIdIsTaken) {
  fw::ByteArrayOutputStream block;
  fw::StreamUtil::WriteInt(block, 2147483644);
  fw::StreamUtil::WriteInt(block, 0);
  fw::ByteArrayInputStream input(block.ToByteArray());
  EntityManager& manager = world().entityManager();
  manager.Deserialize(input);
  EXPECT_EQ(manager.CreateEntity(EntityType::Base, false)->id(), 0);
  EXPECT_EQ(manager.CreateEntity(EntityType::Base, false)->id(), 1);
  manager.GetEntity(0)->Destroy(true);
  EXPECT_EQ(manager.CreateEntity(EntityType::Base, false)->id(), 0);
}

TEST_F(EntityManagerTest, SubsetsFollowEveryChangeInJoiningOrder) {
  const EntityPtr a = NewEntity();
  const EntityPtr b = NewEntity();
  const EntityPtr c = NewEntity();
  c->AddPosition(0, 0, 0);
  a->AddPosition(0, 0, 0);
  const SubsetPtr early = world().GetSubSet(
      Filter::And({ComponentType::Position}).NorKinds(std::vector<int>{ComponentType::Invisible}));
  EXPECT_EQ(early->Snapshot(), (std::vector<EntityPtr>{a, c})) << "registration order";
  b->AddPosition(0, 0, 0);
  a->AddInvisible();
  EXPECT_EQ(early->Snapshot(), (std::vector<EntityPtr>{c, b}));
  EXPECT_EQ(world().GetSubSet(Filter::And({ComponentType::Position})
                                  .NorKinds(std::vector<int>{ComponentType::Invisible})),
            early);
  a->RemoveInvisible();
  c->Destroy(false);
  EXPECT_EQ(early->Snapshot(), (std::vector<EntityPtr>{b, a}));
  EXPECT_EQ(world().entityManager().GetEntity(c->id()), c) << "kept without remove";
}

TEST_F(EntityManagerTest, ASubsetAskedForWhileSubsetsAreToldJoinsWhole) {
  SubsetPtr later;
  const SubsetPtr speeds = world().GetSubSet(Filter::And({ComponentType::Speed}));
  const int asking = speeds->OnEntityAdded.Add([&](const EntityPtr&, int, const ComponentPtr&) {
    for (int kind = 0; kind < 8 && !later; ++kind) world().GetSubSet(Filter::Or({kind}));
    later = world().GetSubSet(Filter::And({ComponentType::Position}));
  });
  const EntityPtr mover = NewEntity();
  mover->AddPosition(0, 0, 0).AddSpeed(1, 0, 0);
  EXPECT_EQ(later->Snapshot(), (std::vector<EntityPtr>{mover}));
  EXPECT_EQ(world().entityManager().subsetsCount(), 10);
  speeds->OnEntityAdded.Remove(asking);
}

TEST_F(EntityManagerTest, DestroyEntitiesCopiesSkipsTheExcludedAndDestroysEachOnce) {
  const EntityPtr keep = NewEntity();
  const EntityPtr twice = NewEntity();
  for (const EntityPtr& entity : {keep, twice, NewEntity()}) entity->AddSpeed(0, 0, 0);
  const SubsetPtr speeds = world().GetSubSet(Filter::And({ComponentType::Speed}));
  world().DestroyEntities(*speeds, keep);
  EXPECT_EQ(speeds->Snapshot(), (std::vector<EntityPtr>{keep}));
  EXPECT_EQ(world().entityManager().entitiesCount(), 1);
  world().DestroyEntities({twice, twice}, nullptr);
  EXPECT_TRUE(twice->isDestroyed());
  EXPECT_THROW(world().DestroyEntities({nullptr}, keep), fw::NullReferenceException);
}

TEST_F(EntityManagerTest, SavedBlockLayoutAndLoadIntoAFreshWorld) {
  NewEntity();
  NewEntity()->AddColor(1, 2, 3, 4);
  NewEntity()->Destroy(false);
  const Bytes saved = Saved(world().entityManager());
  fw::ByteArrayInputStream reader(saved);
  EXPECT_EQ(fw::StreamUtil::ReadInt(reader), 3);
  EXPECT_EQ(fw::StreamUtil::ReadInt(reader), 3);
  for (int id : {0, 1, 2}) {
    EXPECT_EQ(fw::StreamUtil::ReadByte(reader), EntityType::Base);
    EXPECT_EQ(fw::StreamUtil::ReadInt(reader), id);
    EXPECT_EQ(fw::StreamUtil::ReadBoolean(reader), id == 2);
  }

  ResetFramework();
  fw::ByteArrayInputStream input(saved);
  EntityManager& loaded = world().entityManager();
  const SubsetPtr colors = loaded.GetSubSet(Filter::And({ComponentType::Color}));
  loaded.Deserialize(input);
  EXPECT_EQ(input.Available(), 0);
  EXPECT_EQ(loaded.entitiesCount(), 3);
  EXPECT_TRUE(loaded.GetEntity(2)->isDestroyed());
  EXPECT_EQ(colors->Snapshot(), (std::vector<EntityPtr>{loaded.GetEntity(1)}));
  EXPECT_EQ(loaded.GetEntity(1)->color()->b, 3);
  EXPECT_EQ(NewEntity()->id(), 3);
  EXPECT_EQ(Saved(loaded).Length(), saved.Length() + 1 + 4 + 1 + 1 + ComponentType::Counts);

  fw::ByteArrayInputStream again(saved);
  EXPECT_THROW(loaded.Deserialize(again), fw::ArgumentException) << "ids registered already";
}

}  // namespace
}  // namespace ecs
