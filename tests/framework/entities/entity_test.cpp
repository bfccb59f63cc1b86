/*
 * Exercises how an entity stores components by kind, the events its changes raise, the pools that
 * released components go back to, and the byte block it is written to and read from. EventLog
 * subscribes to one entity and turns its events into text, so a test can compare a whole sequence,
 * including the events that must not appear. Entities come from the world fixture, whose table
 * also holds a reference to them; the lifetime tests depend on that second owner. Ids are handed
 * out in sequence, so tests that name an id rely on the order of creation.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/codec/stream_util.h"
#include "framework/codec/streams.h"
#include "framework/entities/kinds/components.h"
#include "tests/support/entity_world_fixture.h"

namespace ecs {
namespace {

using fw::Bytes;

// What an entity raised, as one line per event, while the log lives.
struct EventLog {
  // The handlers capture this log by address, so it must stay where it was built until its
  // destructor has run. The entity must already be owned by a shared pointer, or shared_from_this
  // fails.
  explicit EventLog(Entity& entity) : entity(entity.shared_from_this()) {
    added = entity.OnComponentAdded.Add([this](const EntityPtr& e, int kind, const ComponentPtr&) {
      // The suffix shows whether the event came before or after the entity was marked destroyed,
      // which the plain kind number could not tell.
      lines.push_back("added " + std::to_string(kind) + (e->isDestroyed() ? " dead" : ""));
    });
    removed =
        entity.OnComponentRemoved.Add([this](const EntityPtr& e, int kind, const ComponentPtr&) {
          lines.push_back("removed " + std::to_string(kind) + (e->isDestroyed() ? " dead" : ""));
        });
    changed = entity.OnComponentChanged.Add(
        [this](const EntityPtr&, int kind, const ComponentPtr& old, const ComponentPtr& now) {
          // The suffix appears when the old and the new pointer differ, so changing a kind to the
          // very same object would be logged without it.
          lines.push_back("changed " + std::to_string(kind) + (old != now ? " new" : ""));
        });
  }
  // Without these removals the entity could later call handlers that write into a log that has
  // gone.
  ~EventLog() {
    entity->OnComponentAdded.Remove(added);
    entity->OnComponentRemoved.Remove(removed);
    entity->OnComponentChanged.Remove(changed);
  }
  // An owning reference, so the destructor still has an entity to unsubscribe from after the test
  // drops or destroys its own.
  std::shared_ptr<Entity> entity;
  int added = 0;
  int removed = 0;
  int changed = 0;
  std::vector<std::string> lines;
};

using EntityTest = EntityWorldTest;

TEST_F(EntityTest, StoresReplacesAndRemovesWithOneEventEach) {
  const EntityPtr entity = NewEntity();
  EventLog log(*entity);
  const auto first = std::make_shared<SpeedComponent>();
  entity->Add(ComponentType::Speed, first);
  // A second Add of a held kind keeps the first component and raises nothing, which is why "added
  // 1" is logged once.
  entity->Add(ComponentType::Speed, std::make_shared<SpeedComponent>());
  EXPECT_EQ(entity->GetComponent(ComponentType::Speed), first);
  entity->Change(ComponentType::Speed, std::make_shared<SpeedComponent>());
  // Change on a kind that is not held works as an add and is logged as "added 6", not as a change.
  entity->Change(ComponentType::Color, std::make_shared<ColorComponent>());
  // No depth is held, so this removal raises no event.
  entity->Remove(ComponentType::Depth);
  entity->Remove(ComponentType::Speed);
  EXPECT_EQ(log.lines,
            (std::vector<std::string>{"added 1", "changed 1 new", "added 6", "removed 1"}));
  // Kinds run from 0 to Counts - 1, so Counts itself is the first index out of range.
  EXPECT_THROW(entity->Add(ComponentType::Counts, first), fw::IndexOutOfRangeException);
  EXPECT_THROW(entity->Contains(-1), fw::IndexOutOfRangeException);
}

TEST_F(EntityTest, KindListsAndTheWrongClass) {
  const EntityPtr entity = NewEntity();
  entity->AddPosition(1, 2, 3).AddSpeed(0, 0, 0);
  const std::vector<int> none;
  // With an empty list there is nothing to miss, so ContainsAll holds, and nothing to find, so
  // ContainsAny does not.
  EXPECT_TRUE(entity->ContainsAll(none));
  EXPECT_FALSE(entity->ContainsAny(none));
  EXPECT_TRUE(entity->ContainsAll(std::vector<int>{0, 1}));
  EXPECT_FALSE(entity->ContainsAll(std::vector<int>{0, 2}));
  EXPECT_TRUE(entity->ContainsAny(std::vector<int>{2, 1}));
  // Change does not check the class against the kind. The mismatch surfaces later, when the typed
  // accessor or the typed removal looks at the stored object.
  entity->Change(ComponentType::Color, std::make_shared<DepthComponent>());
  EXPECT_THROW(entity->color(), WrongComponentClassException);
  EXPECT_THROW(entity->RemoveColor(), WrongComponentClassException);
  // A kind that is not held reads as null and does not throw.
  EXPECT_EQ(entity->seb(), nullptr);
}

TEST_F(EntityTest, PoolsReuseReleasedComponentsWithTheirUnwrittenFields) {
  const EntityPtr entity = NewEntity();
  entity->AddHuman(7, 0, 1, 0, HumanComponent::STATE_WALKING, 0, 0, 0, nullptr, 0, 0, 0);
  // AddHuman has no argument for the images, so this value outlives the trip through the pool,
  // while the scripts are emptied by the time the object is used again.
  entity->human()->imgIds = IntArray{4, 5};
  entity->human()->scripts.Add(Command{1});
  const auto released = entity->human();
  entity->RemoveHuman();
  EXPECT_EQ(Entity::PoolCount(ComponentType::Human), 1);
  // Nothing is held any more, so a second removal must not put the same object into the pool
  // twice; two entities could then be handed one component.
  entity->RemoveHuman();
  EXPECT_EQ(Entity::PoolCount(ComponentType::Human), 1);

  entity->AddHuman(8, 0, 2, 0, HumanComponent::STATE_DEAD, 0, 0, 0, nullptr, 0, 0, 0);
  EXPECT_EQ(entity->human(), released);
  EXPECT_EQ(Entity::PoolCount(ComponentType::Human), 0);
  EXPECT_EQ(entity->human()->imgIds, (IntArray{4, 5}));
  EXPECT_TRUE(entity->human()->scripts.IsEmpty());
  EXPECT_EQ(entity->human()->GetLevel(), 2);
  EXPECT_TRUE(entity->human()->isDead());

  // An add accessor of a held kind takes a pooled object and drops it.
  entity->AddSpeed(1, 1, 1).RemoveSpeed();
  // Another entity takes the released speed here, so the next AddSpeed on the first entity cannot
  // get that object and ends up with a different one.
  const auto speed = NewEntity()->AddSpeed(2, 2, 2).speed();
  entity->AddSpeed(3, 3, 3);
  EXPECT_EQ(Entity::PoolCount(ComponentType::Speed), 0);
  EXPECT_NE(entity->speed(), speed);
  entity->AddSpeed(4, 4, 4);
  // The kind was already held, so the call with 4 changed nothing and the values from the call
  // with 3 remain.
  EXPECT_EQ(entity->speed()->vx, 3);
  // RemoveAll and Destroy give nothing back.
  entity->RemoveAll();
  EXPECT_EQ(Entity::PoolCount(ComponentType::Speed), 0);
}

TEST_F(EntityTest, MarkersAndTheMapAreSharedByEveryHolder) {
  const EntityPtr a = NewEntity();
  const EntityPtr b = NewEntity();
  a->AddInvisible().AddPlayer().AddMap(3, 2, 0, 0, 24, 24, 0, 0, EntityGrid());
  // Both calls write to one shared map object, so the later width of 5 is also what the first
  // entity reads.
  b->AddInvisible().AddPlayer().AddMap(5, 4, 0, 0, 30, 30, 0, 0, EntityGrid());
  EXPECT_EQ(a->invisible(), b->invisible());
  EXPECT_EQ(a->player(), b->player());
  EXPECT_EQ(a->map()->width, 5);
  // The factory makes a separate marker, not the shared instance that the add accessors hand out.
  EXPECT_NE(ComponentFactory::Create(ComponentType::Invisible), a->invisible());
  // A kind without a class and an index past the last kind both give null here, unlike the
  // entity's own methods, which throw for a bad index.
  EXPECT_EQ(ComponentFactory::Create(ComponentType::Damage), nullptr);
  EXPECT_EQ(ComponentFactory::Create(ComponentType::Counts), nullptr);
}

TEST_F(EntityTest, AClonesSharesItsSourcesComponents) {
  const EntityPtr source = NewEntity();
  source->AddPosition(1, 0, 0).AddColor(1, 2, 3, 4);
  const EntityPtr clone = source->Clone();
  EXPECT_EQ(clone->id(), source->id() + 1);
  // The clone holds the same component objects, so a write through it shows in the source as well.
  clone->position()->x = 9;
  EXPECT_EQ(source->position()->x, 9);
  EXPECT_EQ(clone->color(), source->color());
  EXPECT_FALSE(clone->hasSpeed());
}

TEST_F(EntityTest, DestroyEmptiesOnceAndMarksAfterwards) {
  EntityPtr entity = NewEntity();
  entity->AddPosition(0, 0, 0).AddSpeed(0, 0, 0);
  std::vector<std::string> lines;
  entity->OnComponentRemoved.Add([&lines](const EntityPtr& e, int kind, const ComponentPtr&) {
    lines.push_back("removed " + std::to_string(kind) + (e->isDestroyed() ? " dead" : ""));
  });
  const int id = entity->id();
  std::weak_ptr<Entity> watch = entity;
  // After Destroy this pointer dangles, so the checks below ask the weak pointer and the world
  // instead.
  Entity* raw = entity.get();
  entity.reset();  // The table holds the last reference.
  raw->Destroy(true);
  // The entity lived until it was marked (the sanitizer sees the order); nothing holds it now.
  EXPECT_TRUE(watch.expired());
  // No line ends in " dead", so the components leave, in kind order, before the entity is marked.
  EXPECT_EQ(lines, (std::vector<std::string>{"removed 0", "removed 1"}));
  EXPECT_EQ(world().GetEntitySafety(id), nullptr);
}

TEST_F(EntityTest, DestroyingOneSideBreaksAParentAndChildCycle) {
  std::weak_ptr<Entity> parentWatch;
  std::weak_ptr<Entity> childWatch;
  {
    const EntityPtr parent = NewEntity();
    const EntityPtr child = NewEntity();
    parent->AddCell(0, 0, nullptr);
    child->AddCell(0, 0, parent).AddPosition(0, 0, 0, 0, 0, 0, parent);
    // This closes the cycle: the parent's cell holds the child, and the child's cell and position
    // hold the parent.
    parent->cell()->children->Add(child);
    parentWatch = parent;
    childWatch = child;
    parent->Destroy(true);
    EXPECT_TRUE(parent->isDestroyed());
    EXPECT_FALSE(parent->hasCell());
  }
  // The child is still in the world's table and still refers to the parent, so both live until the
  // world lets go of the child.
  EXPECT_FALSE(childWatch.expired());
  world().Destroy();
  EXPECT_TRUE(childWatch.expired());
  EXPECT_TRUE(parentWatch.expired());
}

TEST_F(EntityTest, ComponentBlockAndExtraBytes) {
  const EntityPtr entity = NewEntity();
  fw::ByteArrayOutputStream empty;
  entity->SerializeComponents(empty);
  // The block is one byte with the number of kinds, then a flag byte for each kind, with a
  // component's data right behind a flag of 1. An empty entity therefore gives the count and
  // Counts zero bytes.
  Bytes expected(ComponentType::Counts + 1);
  expected[0] = ComponentType::Counts;
  EXPECT_EQ(empty.ToByteArray(), expected);

  entity->AddColor(255, 128, 0, 255);
  CommandList commands;
  commands.Add(Command{3, 4});
  commands.Add(Command{});
  entity->AddAI(commands, 0);
  fw::ByteArrayOutputStream output;
  entity->SerializeComponents(output);
  const Bytes bytes = output.ToByteArray();
  // Color is kind 6 and no lower kind is held, so the earlier flags take one byte apiece and
  // Color's flag sits at 1 + 6 = 7.
  const int colorAt = 1 + ComponentType::Color;
  EXPECT_EQ(bytes[colorAt], 1);
  // The channels are not written in argument order: 255, 128, 0, 255 goes out with both 255s
  // first, then 128 and 0.
  EXPECT_EQ(Bytes(bytes.begin() + colorAt + 1, bytes.begin() + colorAt + 5),
            (Bytes{0xFF, 0xFF, 0x80, 0x00}));

  const EntityPtr copy = NewEntity();
  copy->AddDepth(1, 2);
  EventLog log(*copy);
  fw::ByteArrayInputStream input(bytes);
  copy->DeserializeComponents(input);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"added 6", "added 20"}));
  // The read dropped the depth that was held before, and the log shows that it did so without a
  // removed event.
  EXPECT_EQ(copy->depth(), nullptr);
  EXPECT_EQ(copy->color()->r, 255);
  EXPECT_EQ(copy->color()->g, 128);
  EXPECT_EQ(copy->color()->a, 255);
  ASSERT_EQ(copy->ai()->scripts.Count(), 2);
  EXPECT_EQ(copy->ai()->scripts[0], (Command{3, 4}));
  EXPECT_EQ(input.Available(), 0);
}

TEST_F(EntityTest, AKindWithoutAClassFailsTheRead) {
  fw::ByteArrayOutputStream block;
  fw::StreamUtil::WriteByte(block, ComponentType::Counts);
  for (int kind = 0; kind < ComponentType::Counts; ++kind) {
    const bool filled = kind == ComponentType::Speed || kind == ComponentType::Damage;
    fw::StreamUtil::WriteByte(block, filled ? 1 : 0);
    // The data has to follow its flag at once, or the reader would take the next flags for the
    // component's fields.
    if (kind == ComponentType::Speed) SpeedComponent().Serialize(block);
  }
  fw::ByteArrayInputStream input(block.ToByteArray());
  const EntityPtr entity = NewEntity();
  EXPECT_THROW(entity->DeserializeComponents(input), MissingComponentException);
  // A failed read is not rolled back: the components read before the bad kind stay on the entity.
  EXPECT_TRUE(entity->hasSpeed());
}

TEST_F(EntityTest, TextFormListsHeldComponents) {
  const EntityPtr entity = NewEntity();
  entity->AddSpeed(1, 0, 0).AddDirection(2, true);
  // The text contains the id, so this must be the first entity of its world.
  EXPECT_EQ(entity->ToString().Utf8(),
            "BaseEntity id : 0\nSpeed (vx : 1, vy : 0, vz : 0)\nDirection (dir : 2, locked : "
            "True)");
}

}  // namespace
}  // namespace ecs
