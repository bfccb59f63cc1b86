#include "game/building/temp_node.h"
#include "game/building/tenant_map.h"
#include "game/core/data/all_data.h"
#include "game/store/tenant_data.h"
#include "tests/support/rules/rules_fixture.h"

namespace game {
namespace {

using NewStore = test::RulesTest;

// Columns are scanned from left to right, so the result equals a Range exactly when the floor has
// neither a gap nor an extra cell.
std::vector<int> BuiltBlocks(int floor) {
  std::vector<int> blocks;
  for (int x = 0; x < BLOCK_MAX; ++x) {
    if (TenantMap::GetInstance().IsBuilt(x, floor)) blocks.push_back(x);
  }
  return blocks;
}

// Both ends are included, so Range(8, 10) gives 8, 9 and 10.
std::vector<int> Range(int first, int last) {
  std::vector<int> blocks;
  for (int x = first; x <= last; ++x) blocks.push_back(x);
  return blocks;
}

TEST_F(NewStore, HasItsWalkwaysEntrancesStairsAndFacilities) {
  TenantMap& map = TenantMap::GetInstance();
  EXPECT_EQ(BuiltBlocks(OFF_GFLOOR), Range(6, 17));
  EXPECT_EQ(BuiltBlocks(OFF_GFLOOR + 1), Range(8, 15));
  EXPECT_EQ(BuiltBlocks(OFF_GFLOOR + 2), Range(8, 10));
  EXPECT_EQ(BuiltBlocks(OFF_GFLOOR + 3), std::vector<int>());
  EXPECT_EQ(BuiltBlocks(OFF_GFLOOR - 1), std::vector<int>());

  for (int x = 0; x < BLOCK_MAX; ++x) {
    const bool isEntrance = x == 11 || x == 12;
    EXPECT_EQ(map.At(x, OFF_GFLOOR).HasType(Tenant::TYPE_ENTRANCE), isEntrance) << x;
    EXPECT_EQ(map.At(x, OFF_GFLOOR).entrance != nullptr, isEntrance) << x;
  }

  // Both stairs climb from the ground floor, the left one to the right and the right one back.
  EXPECT_EQ(map.At(8, OFF_GFLOOR).chip_stepId, ChipModelData::ID_BUILDING_STAIR);
  EXPECT_EQ(map.At(15, OFF_GFLOOR).chip_stepId, ChipModelData::ID_BUILDING_STAIR);
  EXPECT_EQ(map.At(8, OFF_GFLOOR).move_point.flg_connect, MovePoint::FLG_UP_STEP_STAIR_1);
  EXPECT_EQ(map.At(15, OFF_GFLOOR + 1).move_point.flg_connect, MovePoint::FLG_DOWN_STEP_STAIR_1);
  EXPECT_EQ(map.At(15, OFF_GFLOOR).direct, 1);

  // The facilities stand finished, listed in the order of the grid.
  const std::pair<int, Address> facilities[] = {{ChipModelData::ID_BUILDING_VENDING, {10, 8}},
                                                {ChipModelData::ID_BUILDING_ATM, {13, 8}},
                                                {ChipModelData::ID_BUILDING_COIN_LOCKER, {9, 9}},
                                                {ChipModelData::ID_BUILDING_REST, {11, 9}}};
  ASSERT_EQ(Store().tenantData_v.Size(), 4);
  for (int i = 0; i < 4; ++i) {
    const auto& [modelId, address] = facilities[i];
    const Tenant& cell = map.At(address);
    EXPECT_EQ(cell.chip_tenantId, modelId);
    EXPECT_EQ(cell.construction_cnt, 0);
    // Pointers are compared, not contents: the store's list and the grid cell must share one
    // object.
    EXPECT_EQ(Store().tenantData_v[i].get(), cell.tenantData.get()) << i;
    EXPECT_FALSE(cell.tenantData->Check(TenantData::FLG_OPEN));
  }

  // Only the third floor's walkway has no way up to it.
  EXPECT_TRUE(map.At(12, OFF_GFLOOR + 1).ch_movingGround);
  EXPECT_FALSE(map.At(9, OFF_GFLOOR + 2).ch_movingGround);
  EXPECT_TRUE(map.At(9, OFF_GFLOOR + 2).depart_setup & Tenant::DEPART_ROOFTOP);
}

// The same coordinates are passed twice, and the cases below count on just that one cell being
// laid.
void LayWalkway(int x, int y) {
  ChipModelData& walkway = Data::chipModelData()[ChipModelData::ID_BUILDING_ROUTE];
  TenantMap::GetInstance().Build_route(walkway, x, y, x, y);
}

// Whatever is left must still touch the ground floor, directly or through its neighbours.
TEST_F(NewStore, ACellIsRemovedOnlyWhenNothingWouldBeLeftHanging) {
  BuildShop(test::kBakery, 16, OFF_GFLOOR + 2);  // beside a walkway, over nothing
  LayWalkway(15, OFF_GFLOOR + 2);
  // Hangs a chain under the ground floor: down column 6 to floor 5, then sideways to (7, 5), whose
  // one built neighbour is (6, 5).
  for (const int y : {7, 6, 5}) LayWalkway(6, y);
  LayWalkway(7, 5);

  // Marks a removal that is allowed, for which no info bar may be recorded.
  constexpr int kNoReason = -1;
  struct Case {
    Address cell;
    int mode;
    int reason;
  };
  const Case cases[] = {
      {{6, 8}, Tenant::DESTRUCT_MODE_ALL, kNoReason},  // the ground floor is the street's
      {{12, 9}, Tenant::DESTRUCT_MODE_ALL, kNoReason},
      {{9, 9}, Tenant::DESTRUCT_MODE_TENANT_ONLY, kNoReason},  // the lockers leave a walkway
      {{8, 9}, Tenant::DESTRUCT_MODE_NOTHING, PopupData::ID_UPPER_FLOOR_EXIST},
      {{15, 10}, Tenant::DESTRUCT_MODE_NOTHING, PopupData::ID_TENANT_FLOAT},
      {{11, 8}, Tenant::DESTRUCT_MODE_NOTHING, PopupData::ID_CANT_DESTROY_ENTRANCE},
      {{6, 7}, Tenant::DESTRUCT_MODE_NOTHING, PopupData::ID_UNDER_FLOOR_EXIST},
      {{6, 5}, Tenant::DESTRUCT_MODE_NOTHING, PopupData::ID_TENANT_ISOLATE},
      {{7, 5}, Tenant::DESTRUCT_MODE_ALL, kNoReason},
  };
  TenantMap& map = TenantMap::GetInstance();
  // All cases refer to one unchanged grid. (8, 9) is held by the walkway on the floor above it,
  // (15, 10) by the bakery at 16 and (6, 5) by (7, 5), while (7, 5) ends the chain and may go.
  for (const auto& [cell, mode, reason] : cases) {
    SCOPED_TRACE(testing::Message() << cell.x << ", " << cell.y);
    // The recorder keeps its calls from case to case, so without this the silent question would
    // find the explanation of the case before.
    test::StandIns().calls.clear();
    EXPECT_EQ(map.GetDestructModeTenant(cell.x, cell.y, false), mode);
    EXPECT_TRUE(test::StandIns().calls.empty());
    EXPECT_EQ(map.GetDestructModeTenant(cell.x, cell.y, true), mode);
    const std::string explanation = "AddInfoBar " + std::to_string(reason) + "  -1";
    EXPECT_EQ(test::StandIns().calls,
              reason == kNoReason ? std::vector<std::string>() : std::vector{explanation});
  }
  EXPECT_EQ(map.GetDestructModeStep(), Tenant::DESTRUCT_MODE_STEP_ONLY);

  // A third entrance lets one go, as a walkway.
  Tenant& third = map.At(7, OFF_GFLOOR);
  third.Build(Data::chipModelData()[ChipModelData::ID_BUILDING_ENTRANCE], 7, OFF_GFLOOR, 1, 1,
              true);
  EXPECT_EQ(map.GetDestructModeTenant(11, OFF_GFLOOR, true), Tenant::DESTRUCT_MODE_TENANT_ONLY);
  map.At(11, OFF_GFLOOR).Destruct(Tenant::DESTRUCT_MODE_TENANT_ONLY, 11, OFF_GFLOOR);
  EXPECT_EQ(map.At(11, OFF_GFLOOR).chip_tenantId, ChipModelData::ID_BUILDING_ROUTE);
  EXPECT_EQ(map.At(11, OFF_GFLOOR).entrance, nullptr);
  EXPECT_TRUE(map.At(11, OFF_GFLOOR).IsWalkable());
}

}  // namespace
}  // namespace game
