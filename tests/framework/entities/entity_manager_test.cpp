/*
 * Checks the manager that registers entities, hands out their ids, keeps filtered subsets up to
 * date and saves and loads the whole set. Component changes on an entity reach the subsets at
 * once, so the tests change entities and then compare a subset's snapshot, order included. The
 * save tests write the manager to bytes, reset the framework and load into the new world, where
 * references have to resolve to the new entities.
 */
#include <gtest/gtest.h>

#include "framework/codec/stream_util.h"
#include "framework/codec/streams.h"
#include "framework/entities/kinds/components.h"
#include "framework/entities/params/param_set.h"
#include "tests/support/entity_world_fixture.h"

namespace ecs {
namespace {

using fw::Bytes;
using EntityManagerTest = EntityWorldTest;

// Returns the manager's whole saved block as bytes, so that two states can be compared by length
// or content.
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
  // The draft used up id 1 without being registered, so the next id is 2, the count is 2, and
  // looking up 1 throws.
  EXPECT_EQ(manager.CreateEntity(EntityType::Base, false)->id(), 2);
  EXPECT_EQ(manager.entitiesCount(), 2);
  EXPECT_THROW(manager.GetEntity(1), collections::KeyNotFoundException);
  // The lenient lookup answers null for an unknown id instead of throwing.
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
  // A block written by hand: the next id to give out, then a count of zero entities. The next id
  // is so close to the top of the int range that the manager searches from 0 instead.
  fw::StreamUtil::WriteInt(block, 2147483644);
  fw::StreamUtil::WriteInt(block, 0);
  fw::ByteArrayInputStream input(block.ToByteArray());
  EntityManager& manager = world().entityManager();
  manager.Deserialize(input);
  EXPECT_EQ(manager.CreateEntity(EntityType::Base, false)->id(), 0);
  EXPECT_EQ(manager.CreateEntity(EntityType::Base, false)->id(), 1);
  manager.GetEntity(0)->Destroy(true);
  // Id 1 is still taken, and the destroyed entity's id 0 is the lowest free one again.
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
  // A new subset collects the existing entities in the order they were registered, although c got
  // its position before a.
  EXPECT_EQ(early->Snapshot(), (std::vector<EntityPtr>{a, c})) << "registration order";
  b->AddPosition(0, 0, 0);
  a->AddInvisible();
  // Later changes work by joining time: b goes to the end, and a drops out on becoming invisible.
  EXPECT_EQ(early->Snapshot(), (std::vector<EntityPtr>{c, b}));
  // An equal filter gives back the same subset object, not a second one.
  EXPECT_EQ(world().GetSubSet(Filter::And({ComponentType::Position})
                                  .NorKinds(std::vector<int>{ComponentType::Invisible})),
            early);
  a->RemoveInvisible();
  // Destroying without removal takes c out of the subset but leaves it registered. The returning a
  // joins at the end, behind b.
  c->Destroy(false);
  EXPECT_EQ(early->Snapshot(), (std::vector<EntityPtr>{b, a}));
  EXPECT_EQ(world().entityManager().GetEntity(c->id()), c) << "kept without remove";
}

TEST_F(EntityManagerTest, ASubsetAskedForWhileSubsetsAreToldJoinsWhole) {
  SubsetPtr later;
  const SubsetPtr speeds = world().GetSubSet(Filter::And({ComponentType::Speed}));
  // The handler asks for new subsets while the manager is still passing on a change, and asks for
  // many so that its collection of subsets grows meanwhile. The check on later makes the loop run
  // for the first call alone.
  const int asking = speeds->OnEntityAdded.Add([&](const EntityPtr&, int, const ComponentPtr&) {
    for (int kind = 0; kind < 8 && !later; ++kind) world().GetSubSet(Filter::Or({kind}));
    later = world().GetSubSet(Filter::And({ComponentType::Position}));
  });
  const EntityPtr mover = NewEntity();
  mover->AddPosition(0, 0, 0).AddSpeed(1, 0, 0);
  // The mover already had its position when this subset was made. It must appear exactly once,
  // neither missed nor added again by the change in progress.
  EXPECT_EQ(later->Snapshot(), (std::vector<EntityPtr>{mover}));
  // Eight from the loop, plus the speed and position subsets. An Or filter on a single kind is
  // kept apart from an And filter on it.
  EXPECT_EQ(world().entityManager().subsetsCount(), 10);
  // The handler refers to a local variable, so it is taken off before that variable goes away.
  speeds->OnEntityAdded.Remove(asking);
}

TEST_F(EntityManagerTest, DestroyEntitiesCopiesSkipsTheExcludedAndDestroysEachOnce) {
  const EntityPtr keep = NewEntity();
  const EntityPtr twice = NewEntity();
  for (const EntityPtr& entity : {keep, twice, NewEntity()}) entity->AddSpeed(0, 0, 0);
  const SubsetPtr speeds = world().GetSubSet(Filter::And({ComponentType::Speed}));
  // Destroying an entity removes it from this very subset, so the call has to work on a copy of
  // the members.
  world().DestroyEntities(*speeds, keep);
  EXPECT_EQ(speeds->Snapshot(), (std::vector<EntityPtr>{keep}));
  EXPECT_EQ(world().entityManager().entitiesCount(), 1);
  // The entity is already destroyed and is also listed twice; neither causes an error. A null in
  // the list does throw.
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
  // The block opens with the next id and the number of entities. Then come the headers, one after
  // another: type, id and the destroyed flag. Component data follows after the last header, so ids
  // are known before references are read.
  EXPECT_EQ(fw::StreamUtil::ReadInt(reader), 3);
  EXPECT_EQ(fw::StreamUtil::ReadInt(reader), 3);
  for (int id : {0, 1, 2}) {
    EXPECT_EQ(fw::StreamUtil::ReadByte(reader), EntityType::Base);
    EXPECT_EQ(fw::StreamUtil::ReadInt(reader), id);
    // The entity destroyed without removal is still saved, with its flag set.
    EXPECT_EQ(fw::StreamUtil::ReadBoolean(reader), id == 2);
  }

  ResetFramework();
  fw::ByteArrayInputStream input(saved);
  EntityManager& loaded = world().entityManager();
  // The subset is requested before loading, so its content shows that loaded components are
  // announced to existing subsets.
  const SubsetPtr colors = loaded.GetSubSet(Filter::And({ComponentType::Color}));
  loaded.Deserialize(input);
  EXPECT_EQ(input.Available(), 0);
  EXPECT_EQ(loaded.entitiesCount(), 3);
  EXPECT_TRUE(loaded.GetEntity(2)->isDestroyed());
  EXPECT_EQ(colors->Snapshot(), (std::vector<EntityPtr>{loaded.GetEntity(1)}));
  EXPECT_EQ(loaded.GetEntity(1)->color()->b, 3);
  EXPECT_EQ(NewEntity()->id(), 3);
  // The new entity has no components. It adds a header of 1 + 4 + 1 bytes, one further byte and
  // ComponentType::Counts bytes.
  EXPECT_EQ(Saved(loaded).Length(), saved.Length() + 1 + 4 + 1 + 1 + ComponentType::Counts);

  fw::ByteArrayInputStream again(saved);
  EXPECT_THROW(loaded.Deserialize(again), fw::ArgumentException) << "ids registered already";
}

// An entity that holds every kind with a class, each field away from its starting value.
EntityPtr HoldingEveryKind(World& world, const EntityPtr& other) {
  // References in the components below point to other, which the caller must have created in the
  // same world so that its id can be found after loading.
  const EntityPtr entity = world.CreateEntity(EntityType::Base);
  CommandList commands;
  commands.Add(Command{7, 8});
  entity->AddPosition(1.5f, 2, 3, 4, 5, 6, other)
      .AddSpeed(0.25f, -1, 2)
      .AddSeb(RSRES::GAME, 9, 3, IntArray{1, 2})
      .AddCamera(45, 120)
      .AddDepth(7, 8)
      .AddCell(3, 4, other)
      .AddColor(255, 128, 0, 64)
      .AddImage(IntArray{5, 6}, IntArray{2, 2})
      .AddEquip(IntArray{1, 2, 3, 4})
      .AddMapChip(11, 12)
      .AddAnimation(2, 5)
      .AddMap(2, 1, 3, 4, 24, 12, 5, 6, EntityGrid{{other, nullptr}})
      .AddDirection(3, true)
      .AddSyncAnimation()
      .AddHuman(4, 5, 6, 7, 2, 8, 9, 10, other, 11, 12, 1.25f)
      .AddModifyAnimation(4, 1, 2, 3, 1.5f, 0.5f, 90, 3, 30, 34, true, false, 128)
      .AddMonster(13)
      .AddButton(34, 5, true, false, 150, "はい", 1, 2, other, 3, 4)
      .AddFukidashi(2, FukidashiComponent::TYPE_MAPCHIP, other, 60)
      .AddGauge(GaugeComponent::TYPE_TIME, 1, 2, 3, other, 40, 3, 4, 5)
      .AddAI(commands, 3)
      .AddInvisible()
      .AddGarbage(17)
      .AddParameter(std::make_shared<ParamSet>(
                        ParamSet::Builder().Add(Param::HP, 5, 10, 1, 9, 2, 20).Build()),
                    EntityList{other})
      .AddEnemy(2, EnemyComponent::FLAG_BOSS, 1, 3, 4, other)
      .AddBattle(EntityQueue{other, other})
      .AddEffect(3, 4, true, 5, 6, other)
      .AddProjectile(math::Vector3(1, 2, 3), math::Vector3(4, 5, 6), 7, 8, 9, 1, other)
      .AddInput()
      .AddPlayer()
      .AddEmitter(0, 2, 3, 4, 5, 6)
      .AddCollision(8, 1, 2, 3, true)
      .AddDrop(DropComponent::TYPE_MONEY, 50, 1.5f, 2.5f, -1);
  // The Add calls above do not set these fields, so they are changed on the components directly to
  // move them off their starting values too.
  entity->human()->imgIds = IntArray{1, 2, 3};
  entity->ai()->subject3 = other;
  entity->cell()->children->Add(other);
  entity->button()->isHover = true;
  return entity;
}

TEST_F(EntityManagerTest, EveryComponentKeepsItsFieldsThroughASave) {
  const EntityPtr other = NewEntity();
  const EntityPtr full = HoldingEveryKind(world(), other);
  // The text has to be taken before the reset, as it is the record of the old world that the
  // loaded entity is compared with.
  const fw::String text = full->ToString();
  const Bytes saved = Saved(world().entityManager());

  ResetFramework();
  fw::ByteArrayInputStream input(saved);
  world().entityManager().Deserialize(input);
  EXPECT_EQ(input.Available(), 0);
  const EntityPtr loaded = world().GetEntity(full->id());
  EXPECT_EQ(loaded->ToString().Utf8(), text.Utf8());
  // The parent must be the new world's entity with the same id, not the object from before the
  // reset.
  EXPECT_EQ(loaded->position()->parent, world().GetEntity(other->id()));
  EXPECT_EQ(loaded->ai()->scripts[0], (Command{7, 8}));
  EXPECT_EQ(loaded->parameter()->Item(Param::HP).maxValue(), 10);
  // Saving again must give identical bytes, which also covers fields that the text might not show.
  EXPECT_EQ(Saved(world().entityManager()), saved);
}

}  // namespace
}  // namespace ecs
