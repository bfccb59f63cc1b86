/*
 * Checks the component classes and their helper functions on entities of a test world. Entities
 * get components through their Add calls, which fill defaults and reuse removed components, and
 * the tests then read the fields back or pass the components to the extension helpers. The last
 * tests write entity references as ids to a byte stream and read them back through the world, so
 * what a reference becomes depends on which entities still exist.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framework/codec/stream_util.h"
#include "framework/codec/streams.h"
#include "framework/entities/collections/pools.h"
#include "framework/entities/core/entity_util.h"
#include "framework/entities/kinds/component_extensions.h"
#include "framework/entities/kinds/components.h"
#include "tests/support/entity_world_fixture.h"

namespace ecs {
namespace {

using ComponentsTest = EntityWorldTest;

TEST_F(ComponentsTest, AddAccessorsFillTheirDefaults) {
  const EntityPtr entity = NewEntity();
  // An absent list and an empty one both become a one-element default: resIds gets RSRES::MAX and
  // texUList gets -1. The singular accessors read the first element, so texId() is 7.
  entity->AddImage(IntArray{7, 8}, std::nullopt, IntArray{}, std::nullopt, IntArray{1},
                   std::nullopt);
  const auto image = entity->image();
  EXPECT_EQ(image->resIds, (IntArray{RSRES::MAX}));
  EXPECT_EQ(image->texUList, (IntArray{-1}));
  EXPECT_EQ(image->texW(), 1);
  EXPECT_EQ(image->texId(), 7);

  entity->AddSeb(0, 4, 0, IntArray{1, 2, 3});
  // Setting the single layer replaces the whole list, so {1, 2, 3} becomes {9}.
  entity->seb()->set_layer(9);
  EXPECT_EQ(entity->seb()->layers, (IntArray{9}));

  entity->AddEquip(std::nullopt).AddMapChip(3, 4);
  EXPECT_EQ(entity->equip()->dataIds, (IntArray{0, 0, 0, 0}));
  EXPECT_EQ(entity->mapChip()->visitingHumanIds_, (IntArray{-1, -1, -1, -1, -1}));

  entity->AddGauge(GaugeComponent::TYPE_RECOVERY, 1, 2, 3, nullptr, 30, 0, 0, 0);
  // The call passes zeros, so these offsets come from the gauge's type.
  EXPECT_EQ(entity->gauge()->offX, -75);
  EXPECT_EQ(entity->gauge()->offZ, -50);
  // The type serves as a checked index, for gauges and balloons alike. The failed call must not
  // leave a gauge behind in the pool, which the pool count below confirms.
  EXPECT_THROW(NewEntity()->AddGauge(8, 0, 0, 0, nullptr, 0, 0, 0, 0),
               fw::IndexOutOfRangeException);
  EXPECT_THROW(NewEntity()->AddFukidashi(0, 2, nullptr, 0), fw::IndexOutOfRangeException);
  EXPECT_EQ(Entity::PoolCount(ComponentType::Gauge), 0);
}

TEST_F(ComponentsTest, AReusedBattleEmptiesItsOldQueue) {
  const EntityPtr fighter = NewEntity();
  fighter->AddBattle(EntityQueue{NewEntity()});
  const auto battle = fighter->battle();
  // The removed component goes back to a pool and the next Add takes the same object, so an absent
  // queue has to empty the old one explicitly.
  fighter->RemoveBattle().AddBattle(std::nullopt);
  EXPECT_EQ(fighter->battle(), battle);
  EXPECT_TRUE(battle->opponents.empty());

  fighter->AddMonster(5);
  fighter->monster()->targetXi = 6;
  fighter->RemoveMonster().AddMonster(7);
  // AddMonster does not touch targetXi, so the 6 from the previous use survives. A caller that
  // relies on such a field must set it after adding.
  EXPECT_EQ(fighter->monster()->targetXi, 6);
}

TEST_F(ComponentsTest, FlagsAndStates) {
  EnemyComponent boss;
  boss.FlagOn(EnemyComponent::FLAG_BOSS | EnemyComponent::FLAG_ACTIVE);
  // The boss flag makes the difference here: an active boss waits for players, and once that flag
  // is off the enemy is normal while its active flag stays set.
  EXPECT_TRUE(boss.isWaitingForPlayers());
  EXPECT_FALSE(boss.isNormal());
  boss.FlagOff(EnemyComponent::FLAG_BOSS);
  EXPECT_TRUE(boss.isNormal());
  EXPECT_TRUE(boss.isActive());
  for (int state = 0; state <= HumanComponent::STATE_BANZAI; ++state) {
    HumanComponent human;
    human.state = state;
    EnemyComponent enemy;
    enemy.state = state;
    // State 5 counts as dead for a human but not for an enemy; state 4 does for both.
    EXPECT_EQ(human.isDead(), state == 4 || state == 5) << state;
    EXPECT_EQ(enemy.isDead(), state == 4) << state;
  }
  EXPECT_EQ(HumanComponent::INVINCIBLE_TIME(), 90);
  EXPECT_EQ(HumanComponent::STATE_NAMES()[6].Utf8(), "バンザイ中");
}

TEST_F(ComponentsTest, CommandListsAndTheSharedArrayPool) {
  AIComponent ai;
  AiComponentExtension::AddCommandLast(ai, Command{2, 0});
  AiComponentExtension::AddCommandFirst(ai, Command{1, 0});
  // Passing false appends, so the order is now {1, 0}, {2, 0}, {3}.
  AiComponentExtension::AddCommand(ai, Command{3}, false);
  const int returns = collections::Pools::returnsCount();
  // Indexes just outside 0 to 2 are ignored, and nothing is handed to the pool for them.
  AiComponentExtension::RemoveCommandAt(ai, -1);
  AiComponentExtension::RemoveCommandAt(ai, 3);
  EXPECT_EQ(collections::Pools::returnsCount(), returns);
  // The 2 is matched against a command's first number, not its position: {2, 0} goes and {3} moves
  // to index 1. The removed array has length 2, which is where the pool then offers it.
  AiComponentExtension::RemoveCommand(ai, 2);
  EXPECT_EQ(ai.scripts.Count(), 2);
  EXPECT_EQ(ai.scripts[1], (Command{3}));
  EXPECT_EQ(collections::Pools::intArrayPool().Available(2), 1);
  AiComponentExtension::RemoveAllCommands(ai);
  EXPECT_TRUE(ai.scripts.IsEmpty());
  // One return from RemoveCommand and two from RemoveAllCommands make 3.
  EXPECT_EQ(collections::Pools::returnsCount(), returns + 3);

  HumanComponent human;
  HumanComponentExt::AddCommandLast(human, Command{4});
  HumanComponentExt::AddCommandFirst(human, Command{5});
  HumanComponentExt::RemoveCommand(human, 4);
  EXPECT_EQ(human.scripts.Size(), 1);
  // The human's list drops its command without returning the array, so the count stays where the
  // AI's commands left it.
  EXPECT_EQ(collections::Pools::returnsCount(), returns + 3);
}

TEST_F(ComponentsTest, CellChildrenAndDistances) {
  const EntityPtr parent = NewEntity();
  parent->AddCell(0, 0, nullptr);
  CellComponent& cell = *parent->cell();
  EXPECT_FALSE(CellComponentExtension::HasChildren(cell));
  EXPECT_EQ(CellComponentExtension::GetTopChild(cell), nullptr);
  const EntityPtr shop = NewEntity();
  shop->AddMapChip(12, -1);
  const EntityPtr tree = NewEntity();
  tree->AddMapChip(12, -1);
  // The first child has no map chip, so the search must pass over it. Both later children match
  // 12: the search gives the earlier one, the top child is the last one added.
  cell.children->Add(NewEntity());
  cell.children->Add(shop);
  cell.children->Add(tree);
  EXPECT_EQ(CellComponentExtension::SearchChildHasMapChipOf(cell, 12), shop);
  EXPECT_EQ(CellComponentExtension::SearchChildHasMapChipOf(cell, 13), nullptr);
  EXPECT_EQ(CellComponentExtension::GetTopChild(cell), tree);
  // The null goes in front of the match, so the search meets it before it could find the shop.
  cell.children->InsertElementAt(nullptr, 0);
  EXPECT_THROW(CellComponentExtension::SearchChildHasMapChipOf(cell, 12),
               fw::NullReferenceException);

  PositionComponent from;
  PositionComponent to;
  PositionComponentExtension::Set(to, 3, 4, 12);
  // The offset plays no part in the distance: 3, 4 and 12 give 9 + 16 + 144 = 169, whose root is
  // 13.
  to.offsetX = 100;
  EXPECT_EQ(PositionComponentExtension::SqrDistance(from, to), 169);
  EXPECT_FLOAT_EQ(PositionComponentExtension::Distance(from, to), 13);
}

TEST_F(ComponentsTest, ParameterQueriesAddTheExtras) {
  // Each set holds HP with the given value and twice that as its maximum.
  const auto stats = [](int hp) {
    return std::make_shared<ParamSet>(
        ParamSet::Builder().Add(Param::HP, hp, hp * 2, 1, 9, 0, 10).Build());
  };
  const EntityPtr helmet = NewEntity();
  helmet->AddParameter(stats(5), std::nullopt);
  const EntityPtr ring = NewEntity();
  ring->AddParameter(
      std::make_shared<ParamSet>(ParamSet::Builder().Add(Param::MP, 1, 1, 1, 1, 0, 0).Build()),
      std::nullopt);
  const EntityPtr hero = NewEntity();
  hero->AddParameter(stats(50), EntityList{helmet, ring});
  ParameterComponent& parameters = *hero->parameter();
  // The hero's 50 and the helmet's 5 add up to 55, and the maxima 100 and 10 to 110. The ring has
  // no HP and is passed over.
  EXPECT_EQ(parameters.GetValue(Param::HP), 55);
  EXPECT_EQ(parameters.GetMaxValue(Param::HP), 110);
  // The hero's own set must hold the parameter; the ring's MP does not make up for it.
  EXPECT_THROW(parameters.GetValue(Param::MP), fw::ArgumentException);
  EXPECT_EQ(parameters.AddIfContainsId(Param::MP, 7), 7);
  // The return value is what could not be used. HP rises from 50 to the hero's own maximum of 100,
  // not the 110 with extras, so 10 of the 60 remain. Without MP the full 7 came back.
  EXPECT_EQ(parameters.AddIfContainsId(Param::HP, 60), 10);
  EXPECT_EQ(parameters.Item(Param::HP).value(), 100);
}

TEST_F(ComponentsTest, ReferenceFormsResolveThroughTheWorld) {
  const EntityPtr a = NewEntity();
  const EntityPtr b = NewEntity();
  fw::ByteArrayOutputStream output;
  EntityUtil::SerializeEntityList(output, EntityList{a, nullptr, b});
  EntityUtil::SerializeEntityList(output, std::nullopt);
  EntityUtil::SerializeEntityQueue(output, EntityQueue{b, a});
  EntityUtil::SerializeEntityRefDoubleArray(output, EntityGrid{{a}, {b, a}});
  auto color = std::make_shared<ColorComponent>();
  color->Set(1, 2, 3, 4);
  EntityUtil::SerializeComponent(output, ComponentType::Color, *color);
  const fw::Bytes bytes = output.ToByteArray();
  EXPECT_EQ(bytes[0], 1);
  // A present list takes a flag byte and a four-byte count; a reference takes a flag and a
  // four-byte id, or one byte when null. Grid rows have a count but no flag, and the component is
  // its kind followed by four colour bytes, 65 bytes in total.
  EXPECT_EQ(bytes.Length(),
            (1 + 4 + 5 + 1 + 5) + 1 + (1 + 4 + 5 + 5) + (1 + 4 + (4 + 5) + (4 + 5 + 5)) + (1 + 4));

  // Once b has left the world its id resolves to nothing, so its places read back as null while
  // the lengths and order stay. The reads below must follow the order of the writes, since they
  // share one stream.
  b->Destroy(true);
  fw::ByteArrayInputStream input(bytes);
  EXPECT_EQ(*EntityUtil::DeserializeEntityList(input), (EntityList{a, nullptr, nullptr}));
  EXPECT_FALSE(EntityUtil::DeserializeEntityList(input));
  EXPECT_EQ(*EntityUtil::DeserializeEntityQueue(input), (EntityQueue{nullptr, a}));
  EXPECT_EQ(EntityUtil::DeserializeEntityRefDoubleArray(input)->Length(), 2);
  const auto copy =
      std::dynamic_pointer_cast<ColorComponent>(EntityUtil::DeserializeComponent(input));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->a, 4);
  fw::ByteArrayInputStream damage(fw::Bytes{ComponentType::Damage});
  EXPECT_THROW(EntityUtil::DeserializeComponent(damage), MissingComponentException);
}

// A count of rows or of a row's references that the data cannot hold ends at the end of the data,
// with nothing reserved for it.
TEST_F(ComponentsTest, AReferenceGridWithADamagedCountEndsWithTheData) {
  constexpr int kPresent = 1;
  // The counts are written as they stand after the presence byte. The second case gives one row
  // and then an oversized count inside it, so the failure comes one level deeper.
  struct Damage {
    const char* what;
    std::vector<int> counts;
  };
  const Damage damages[] = {
      {"rows", {INT32_MAX}},
      {"a row's references", {1, INT32_MAX}},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    fw::ByteArrayOutputStream output;
    fw::StreamUtil::WriteByte(output, kPresent);
    for (const int count : damage.counts) fw::StreamUtil::WriteInt(output, count);
    fw::ByteArrayInputStream input(output.ToByteArray());
    EXPECT_THROW(EntityUtil::DeserializeEntityRefDoubleArray(input), fw::EOFException);
  }
}

}  // namespace
}  // namespace ecs
