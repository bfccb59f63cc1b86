/*
 * Runs the movement, rotation and cell systems one step at a time on hand-built entities and
 * checks the components they leave behind. The fixture prepares a system, then the test sets
 * positions or speeds, calls Update itself and reads the result. Where positions turn into cell
 * numbers, the map is created first, because its steps are the divisors. A move into another cell
 * shows up twice: as an event for the listener and as a change in the culling system's index.
 */
#include <gtest/gtest.h>

#include "framework/entities/kinds/event_type.h"
#include "framework/entities/math/direction.h"
#include "framework/entities/systems/cell_systems.h"
#include "framework/entities/systems/map_systems.h"
#include "framework/entities/systems/motion_systems.h"
#include "tests/framework/entities/template_game_fixture.h"

namespace ecs::test {
namespace {

using math::Direction;

class MotionSystemsTest : public TemplateGameTest {
 protected:
  // A map of 10 by 8 cells, 24 units apart.
  void MakeMap() { world().CreateMap(10, 8, 10, 8, 24, 24, 1, 1, std::nullopt); }

  // Init gets the world before the system is handed out, so the caller can go straight to Update.
  template <typename System>
  std::shared_ptr<System> Ready() {
    auto system = MakeSystem<System>();
    system->Init(world());
    return system;
  }
};

TEST_F(MotionSystemsTest, MovesBySpeedAndPinsAttachedEntitiesToTheirParent) {
  const EntityPtr parent = NewEntity();
  parent->AddPosition(100, 0, 50).AddSpeed(1, 0, 0);
  const EntityPtr child = NewEntity();
  // The offset (2, 3, 4) replaces the child's own movement: the parent steps to (101, 0, 50), so
  // the child lands on (103, 3, 54) and its speed of 9 has no effect.
  child->AddPosition(0, 0, 0, 2, 3, 4, parent).AddSpeed(9, 9, 9);
  const EntityPtr orphan = NewEntity();
  const EntityPtr stripped = NewEntity();
  orphan->AddPosition(0, 0, 0, 1, 1, 1, stripped).AddSpeed(5, 0, -5);

  const auto move = Ready<MoveSystem>();
  move->Update(0);
  EXPECT_EQ(child->position()->x, 103);  // the parent moved first
  EXPECT_EQ(child->position()->y, 3);
  EXPECT_EQ(child->position()->z, 54);
  EXPECT_EQ(orphan->position()->x, 5);  // a parent without a position pins nothing
  EXPECT_EQ(orphan->position()->z, -5);

  move->Pause(true);
  EXPECT_FALSE(move->NeedsUpdate(0));
}

TEST_F(MotionSystemsTest, FacesTheLeadingAxisAndSetsTheSpriteOfItsGroup) {
  struct Case {
    float vx, vz;
    int dir;
  };
  // The larger of the two speeds picks the axis and its sign the direction. For (2, -2) neither
  // axis leads, so the direction set before the update stays, as it does at rest.
  const Case cases[] = {{0, -2, Direction::UP},   {3, 1, Direction::RIGHT},
                        {-1, 4, Direction::DOWN}, {-5, 0, Direction::LEFT},
                        {2, -2, Direction::DOWN}, {0, 0, Direction::DOWN}};
  const auto rotate = Ready<RotateSystem>();
  const EntityPtr walker = NewEntity();
  walker->AddDirection(Direction::DOWN, false)
      .AddSpeed(0, 0, 0)
      .AddSeb(0, 9, 0, 0)
      .AddImage(0, 0, -1, -1, -1, -1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.vx << "," << c.vz);
    walker->speed()->Set(c.vx, 0, c.vz);
    // Without this reset the tie and the rest case would inherit LEFT from the case before them.
    walker->direction()->dir = Direction::DOWN;
    rotate->Update(0);
    EXPECT_EQ(walker->direction()->dir, c.dir);
    // The base stays 8 from case to case, although each update overwrites the id it is derived
    // from.
    EXPECT_EQ(walker->seb()->id, 8 + c.dir);
  }
  walker->direction()->locked = true;
  walker->speed()->Set(-3, 0, 0);
  // A lock has to protect the sprite too, so the id gets a value of its own that an update would
  // overwrite.
  walker->seb()->id = 5;
  rotate->Update(0);
  EXPECT_EQ(walker->seb()->id, 5);
}

TEST_F(MotionSystemsTest, CellChangesAreSentWithTheOldKeyAndIndexed) {
  MakeMap();
  const auto culling = Ready<CellCullingSystem>();
  const auto cells = Ready<CellSystem>();
  std::vector<int> oldKeys;
  struct Listener {
    std::vector<int>* keys;
    void OnChange(EntityPtr, int key) { keys->push_back(key); }
  } listener{&oldKeys};
  world().AddEventHandler(EventType::CellChange, Handler(&listener, &Listener::OnChange));

  const EntityPtr walker = NewEntity();
  walker->AddPosition(3 * 24, 0, 2 * 24).AddSpeed(0, 0, 0).AddCell(3, 2, nullptr);
  ASSERT_NE(culling->GetCellEntities(3, 2), nullptr);
  EXPECT_EQ(culling->GetCellEntities(3, 2)->Size(), 1);

  // Cells are centred on multiples of 24: 72 + 11 = 83 still rounds to column 3, while 84 is 3.5
  // steps and rounds to column 4.
  walker->position()->x += 11;  // less than half a step
  cells->Update(0);
  EXPECT_TRUE(oldKeys.empty());
  walker->position()->x += 1;
  cells->Update(0);
  // The key describes the cell that was left, (3, 2): column 3 plus row 2 times twice the map
  // width of 10, which is 43.
  EXPECT_EQ(oldKeys, std::vector<int>{3 + 2 * 2 * 10});
  EXPECT_EQ(walker->cell()->xi, 4);
  EXPECT_EQ(culling->GetCellEntities(3, 2)->Size(), 0);
  EXPECT_EQ(culling->GetCellEntities(4, 2)->Size(), 1);

  // Destroying the entity must also take it out of the index, or the cell would keep listing it.
  walker->Destroy(true);
  EXPECT_EQ(culling->GetCellEntities(4, 2)->Size(), 0);
}

// One of the two steps is 0 here. The division is refused with an exception instead of yielding an
// infinite cell number.
TEST_F(MotionSystemsTest, ACellStepOfZeroThrows) {
  world().CreateMap(4, 4, 4, 4, 0, 24, 1, 1, std::nullopt);
  const auto cells = Ready<CellSystem>();
  NewEntity()->AddPosition(10, 0, 10).AddSpeed(0, 0, 0).AddCell(0, 0, nullptr);
  EXPECT_THROW(cells->Update(0), fw::DivideByZeroException);
}

TEST_F(MotionSystemsTest, ChildLinksAndMapChips) {
  MakeMap();
  const EntityPtr house = NewEntity();
  house->AddCell(1, 1, nullptr);
  const EntityPtr guest = NewEntity();
  guest->AddCell(1, 1, nullptr);
  const EntityPtr plain = NewEntity();
  EXPECT_TRUE(CellSystem::AddChild(house, guest));
  // A link is refused when it exists already, when the child has no cell component, and when
  // parent and child are the same entity. None of these refusals may alter the list, which still
  // counts 1 below.
  EXPECT_FALSE(CellSystem::AddChild(house, guest));
  EXPECT_FALSE(CellSystem::AddChild(house, plain));
  EXPECT_FALSE(CellSystem::AddChild(house, house));
  EXPECT_EQ(house->cell()->children->Size(), 1);
  EXPECT_EQ(guest->cell()->parent, house);

  const EntityPtr second = NewEntity();
  second->AddCell(1, 1, nullptr);
  CellSystem::AddChild(house, second);
  CellSystem::DestroyChildren(house);
  EXPECT_TRUE(house->cell()->children->IsEmpty());
  EXPECT_TRUE(guest->isDestroyed());
  EXPECT_TRUE(second->isDestroyed());

  MapComponent& map = *world().map();
  const EntityPtr chip = NewEntity();
  MapSystem::SetMapChip(&map, 9, 7, chip);
  // Column 10 lies just past the last one, 9, and the call is ignored without an error. Chips are
  // stored by row first, hence [7][9].
  MapSystem::SetMapChip(&map, 10, 7, chip);
  EXPECT_EQ(map.mapChips[7][9], chip);
  // The whole area must fit, not just its corner: 9 + 2 = 11 exceeds the 10 columns, while 8 + 2 =
  // 10 and 6 + 2 = 8 just touch the edges.
  EXPECT_FALSE(MapSystem::CheckLocationInRange(nullptr, 9, 0, 2, 1));
  EXPECT_TRUE(MapSystem::CheckLocationInRange(nullptr, 8, 6, 2, 2));
}

}  // namespace
}  // namespace ecs::test
