/*
 * Checks which entities a filter accepts, how filters hash, compare and print, and which events a
 * world's subset raises as entities change. A filter combines up to three lists: kinds that must
 * be present together, kinds of which one is enough, and kinds that must be absent. The subset
 * test uses the same filter of kinds 0 and 3 whose hash and text are checked before it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/entities/kinds/components.h"
#include "tests/support/entity_world_fixture.h"

namespace ecs {
namespace {

using FilterTest = EntityWorldTest;

// Gives the kinds 0 to count - 1, used to build lists longer than the hash has bits.
std::vector<int> Kinds(int count) {
  std::vector<int> kinds;
  for (int kind = 0; kind < count; ++kind) kinds.push_back(kind);
  return kinds;
}

TEST_F(FilterTest, MatchesAllAnyAndNone) {
  const EntityPtr six = NewEntity();
  six->Change(ComponentType::Color, std::make_shared<ColorComponent>());
  const EntityPtr both = NewEntity();
  both->AddPosition(0, 0, 0).AddInvisible();
  const EntityPtr plain = NewEntity();
  plain->AddPosition(0, 0, 0);

  // An empty list and no list at all both accept any entity, but a null entity is refused even
  // then.
  EXPECT_TRUE(Filter::And({}).Matches(six));
  EXPECT_TRUE(Filter::And(std::nullopt).Matches(six));
  EXPECT_FALSE(Filter::And({}).Matches(nullptr));
  EXPECT_TRUE(Filter::Or({5, 6}).Matches(six));
  EXPECT_FALSE(Filter::Or({5, 6}).Matches(plain));
  Filter visible = Filter::And({0});
  // The excluded kind outweighs the match: the second entity has the wanted position but is
  // refused for being invisible.
  visible.NorKinds(std::vector<int>{ComponentType::Invisible});
  EXPECT_TRUE(visible.Matches(plain));
  EXPECT_FALSE(visible.Matches(both));
}

TEST_F(FilterTest, HashesEqualityAndText) {
  // A list hashes to the sum of 1 << (kind % 32) in 32 bits: kinds 0 and 3 give 1 + 8 = 9, and an
  // Or list with kind 5 brings 32 more, 41 in all.
  struct Case {
    Filter filter;
    uint32_t hash;
    const char* text;
  };
  const std::vector<Case> cases = {
      {Filter::And({0, 3}), 9, "And(0, 3)"},
      {Filter::Or({5}), 32, "Or(5)"},
      {Filter::And({0, 3}).OrKinds(std::vector<int>{5}), 41, "And(0, 3).Or(5)"},
      {Filter::And({0, 3}).NorKinds(std::vector<int>{21}), 9 ^ (1u << 21), "And(0, 3).Nor(21)"},
      {Filter::Or({}), 0, "Or()"},
      {Filter(), 0, ""},
      // Kinds 32 apart share a bit, and a repeated kind adds its bit twice.
      {Filter::And({31, 31}), 0, "And(31, 31)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.filter.GetHashCode(), c.hash) << c.text;
    EXPECT_EQ(c.filter.ToString().Utf8(), c.text);
  }
  // Lists are compared in order, so the same kinds in another order make an unequal filter with an
  // equal hash.
  EXPECT_FALSE(Filter::And({0, 3}).Equals(Filter::And({3, 0})));
  EXPECT_EQ(Filter::And({32}).GetHashCode(), Filter::And({0}).GetHashCode());
  EXPECT_FALSE(Filter::And({32}).Equals(Filter::And({0})));
  // These two accept the same entities, yet an absent list and an empty one are not equal.
  EXPECT_FALSE(Filter::And({}).Equals(Filter::And(std::nullopt)));
  EXPECT_TRUE(Filter::And({0, 3}).Equals(Filter::And({0, 3})));
  EXPECT_FALSE(Filter::And({0, 3}).Equals(Filter::Or({0, 3})));
  // A list of more than 32 kinds still hashes, bit by bit.
  EXPECT_EQ(Filter::GetComponentTypesArrayHashCode(Kinds(33)), 0u) << "wraps round";
  // Kinds 0 to 31 set all 32 bits. Kind 32 adds bit 0 once more, which carries the sum past the
  // top to 0.
  EXPECT_EQ(Filter::GetComponentTypesArrayHashCode(Kinds(32)), 0xFFFFFFFFu);
}

TEST_F(FilterTest, SubsetEventsAndText) {
  const SubsetPtr positions = world().GetSubSet(Filter::And({0, 3}));
  std::vector<std::string> lines;
  positions->OnEntityAdded.Add([&](const EntityPtr& e, int kind, const ComponentPtr&) {
    lines.push_back("added " + std::to_string(e->id()) + " " + std::to_string(kind));
  });
  positions->OnEntityRemoved.Add([&](const EntityPtr& e, int kind, const ComponentPtr&) {
    lines.push_back("removed " + std::to_string(e->id()) + " " + std::to_string(kind));
  });
  positions->OnEntityComponentChanged.Add(
      [&](const EntityPtr& e, int kind, const ComponentPtr&, const ComponentPtr&) {
        lines.push_back("changed " + std::to_string(e->id()) + " " + std::to_string(kind));
      });
  EXPECT_EQ(positions->entity(), nullptr);
  const EntityPtr camera = NewEntity();
  // The position alone does not satisfy the filter; the camera, kind 3, completes it, so the first
  // line names kind 3. The speed added to a member is then reported as an added event too.
  camera->AddPosition(0, 0, 0).AddCamera(0, 100).AddSpeed(0, 0, 0);
  NewEntity()
      ->AddColor(0, 0, 0, 0)
      .Change(ComponentType::Color, std::make_shared<ColorComponent>());
  camera->Change(ComponentType::Color, std::make_shared<ColorComponent>());
  camera->RemoveSpeed().RemovePosition();
  // Entity 1 lacks kinds 0 and 3, yet its changed component is reported. Taking the speed from a
  // member that still matches gives "added 0 1"; losing the position ends the membership and gives
  // "removed 0 0".
  EXPECT_EQ(lines, (std::vector<std::string>{"added 0 3", "added 0 1", "changed 1 6", "added 0 6",
                                             "added 0 1", "removed 0 0"}));
  EXPECT_EQ(positions->count(), 0);
  EXPECT_EQ(positions->ToString().Utf8(), "Subset : And(0, 3), 9");
}

}  // namespace
}  // namespace ecs
