// Where no hint names a place, placing marks the spot nearest the middle of the view among those
// that shoppers could walk to, so that the select key never spends on a shop that nobody can reach,
// and that leaves free the places that hints still to come name for other shops.
// In the new store, stairs at blocks 8 and 15 lead from the ground floor to the 2F walkway from 8
// to 15; the 3F walkway from 8 to 10 has no stairs, so nobody reaches 3F or what stands above it.
#include "game/screens/main/build_marks.h"
#include "game/screens/main/shortcuts.h"
#include "game/store/placement.h"
#include "game/store/store_commands.h"
#include "res/models.h"
#include "tests/support/game/in_store_fixture.h"

namespace game {
namespace {

constexpr int kBusStop = ChipModelData::ID_BUILDING_BUS_TERMINAL;  // from 3F up
constexpr int kViewCells = 6;
constexpr int kViewFloors = 4;

constexpr Address OnFloor(int block, int floor) { return {block, OFF_GFLOOR + floor - 1}; }

// A view a few cells wide and a few floors high whose middle is the middle of the cell.
BoxI ViewCentredOn(Address cell) {
  const Pixel corner = Building().At(cell).disp_pos;
  const int width = kViewCells * CELL_W;
  const int height = kViewFloors * CELL_H;
  return {corner.x + CELL_W / 2 - width / 2, corner.y + CELL_H / 2 - height / 2, width, height};
}

constexpr Address kMiddle = OnFloor(9, 3);

struct SpotCase {
  const char* name;
  int model;
  Address marked;
  bool reached;  // once built there
};

const SpotCase kSpots[] = {
    // The 3F walkway would take it at the middle of the view; below, the Lockers stand at 9 on
    // 2F. Just left of them is where a hint to come puts the Lamp Shop, so the nearest spot that
    // shoppers reach and that leaves that place free is one further left.
    {"AReachedSpotBeforeANearerOne", MODEL::CAFE, OnFloor(6, 2), true},
    // No floor that it may stand on is reached: the nearest spot that takes it is marked anyway.
    {"TheNearestWhereNoneIsReached", kBusStop, kMiddle, false},
};

class MarkedSpotTest : public test::InStoreTest, public testing::WithParamInterface<SpotCase> {};

TEST_P(MarkedSpotTest, TheMarkIsTheNearestSpotThatShoppersReach) {
  const SpotCase& spot = GetParam();
  ChipModelData& model = Data::chipModelData()[spot.model];
  ASSERT_TRUE(Placement::ChPutTenant(model, kMiddle, false));

  const std::optional<Address> marked = BuildMarks::SpotNearest(model, ViewCentredOn(kMiddle), {});
  ASSERT_EQ(marked, spot.marked);
  ASSERT_TRUE(StoreCommands::Build(model, *marked, 0).WasDone());
  EXPECT_EQ(Building().At(*marked).ch_movingGround, spot.reached);
}

using StairsSpotTest = test::InStoreTest;

// Once stairs at 8 on 2F bring shoppers to 3F, more stairs on 2F lead only where they go already,
// while those below a Greengrocer on 4F would bring them to it, though further from the middle of
// the view.
TEST_F(StairsSpotTest, StairsAreMarkedWhereTheyLeadShoppersSomewhereNew) {
  ChipModelData& stairs = Data::chipModelData()[MODEL::STAIR];
  ChipModelData& greengrocer = Data::chipModelData()[MODEL::GREENGROCER];
  ASSERT_TRUE(StoreCommands::Build(stairs, OnFloor(8, 2), 0).WasDone());
  const Address above3F = OnFloor(9, 4);
  ASSERT_TRUE(StoreCommands::Build(greengrocer, above3F, 0).WasDone());
  ASSERT_FALSE(Building().At(above3F).ch_movingGround);
  const Address onlyTo3F = OnFloor(10, 2);
  ASSERT_TRUE(Placement::ChPutTenant(stairs, onlyTo3F, false));

  const std::optional<Address> marked =
      BuildMarks::SpotNearest(stairs, ViewCentredOn(onlyTo3F), {});
  ASSERT_EQ(marked, OnFloor(9, 3));
  ASSERT_TRUE(StoreCommands::Build(stairs, *marked, 0).WasDone());
  EXPECT_TRUE(Building().At(above3F).ch_movingGround);
}

INSTANTIATE_TEST_SUITE_P(Spots, MarkedSpotTest, testing::ValuesIn(kSpots),
                         [](const testing::TestParamInfo<SpotCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace game
