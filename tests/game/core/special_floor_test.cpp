/*
 * Checks how neighbouring shops on one floor join into a special floor, and how facilities raise
 * the topic of the shops beside them. Each test builds tenants, runs SpFloorData over them, and
 * reads the result from the tenant data and the store's counters. Messages land as strings in
 * StandIns().calls, which tells an announced join from a silent one.
 */
#include <gtest/gtest.h>

#include "game/building/tenant.h"
#include "game/store/tenant_data.h"
#include "tests/support/rules/rules_fixture.h"

namespace game {
namespace {

using namespace ::test;
using SpecialFloorTest = RulesTest;

constexpr int kFloor = 10;

bool IsMember(const Tenant& shop) { return shop.tenantData->flg_spFloor == 1; }

TEST_F(SpecialFloorTest, ThreeNeighboursJoinInAnyOrderAndAreAnnouncedOnce) {
  // Two cells wide, the grocer covers 6 and 7, so the bakery at 8 and the radio shop at 9 continue
  // the row without a gap.
  Data::chipModelData()[kGrocer].size_yoko_ = 2;
  Tenant& grocer = BuildShop(kGrocer, 6, kFloor);
  BuildShop(kRadioShop, 9, kFloor);
  Tenant& bakery = BuildShop(kBakery, 8, kFloor);
  const int plainQuality = grocer.tenantData->GetQuality();

  // A shop still under construction must not complete a row; the same call succeeds once the count
  // is back at 0.
  bakery.construction_cnt = 1;
  EXPECT_FALSE(SpFloorData::Ch_spFloorMain(bakery));
  bakery.construction_cnt = 0;
  EXPECT_TRUE(SpFloorData::Ch_spFloorMain(bakery));
  EXPECT_EQ(grocer.tenantData->GetQuality(), plainQuality + 5);
  const std::vector<std::string> announcement{"SpFloor 0 True", "AddInfoBar 44 Market 100",
                                              "AddInfoBar 15 Market -1"};
  EXPECT_EQ(StandIns().calls, announcement);

  // Together with the bakery at 8 and the radio shop at 9 this makes a second row that shares two
  // shops with the first. It counts as active, but adds no message.
  Tenant& secondGrocer = BuildShop(kGrocer, 10, kFloor);
  EXPECT_TRUE(SpFloorData::Ch_spFloorMain(secondGrocer));
  EXPECT_EQ(StandIns().calls, announcement);
  SpFloorData::SetActivateSpFloorData();
  EXPECT_EQ(Store().spFloor_numActivate[0], 2);
}

TEST_F(SpecialFloorTest, RebuildingAFloorKeepsOnlyRowsThatStillStand) {
  Tenant& first = BuildShop(kBakery, 6, kFloor);
  Tenant& second = BuildShop(kGrocer, 7, kFloor);
  BuildShop(kRadioShop, 8, kFloor);
  // Cell 9 stays empty, so this bakery is no neighbour of the row from 6 to 8.
  Tenant& beyondTheGap = BuildShop(kBakery, 10, kFloor);
  SpFloorData::SetSpFloorData(kFloor, false);
  EXPECT_TRUE(IsMember(first));
  EXPECT_FALSE(IsMember(beyondTheGap));
  EXPECT_TRUE(Store().spFloor_numExist[0]);
  EXPECT_TRUE(StandIns().calls.empty());

  // Without the middle shop no three neighbours are left, and the next rebuild has to clear the
  // flag it set earlier.
  second.Destruct(Tenant::DESTRUCT_MODE_TENANT_ONLY, 7, kFloor);
  SpFloorData::SetSpFloorData(kFloor, false);
  EXPECT_FALSE(IsMember(first));
  EXPECT_FALSE(Store().spFloor_numExist[0]);
}

TEST_F(SpecialFloorTest, FacilitiesLendTheirTopicToTheShopsOfTheirFloor) {
  Store().CreateEquipBuildV();
  Tenant& shop = BuildShop(kBakery, 6, kFloor);
  Tenant& machine = BuildShop(ChipModelData::ID_BUILDING_ATM, 7, kFloor);
  BuildShop(ChipModelData::ID_BUILDING_REST, 8, kFloor);
  const int plainTopic = shop.tenantData->GetTopic();
  SpFloorData::SetFacilityBonus(kFloor, false);
  EXPECT_EQ(shop.tenantData->GetTopic(), plainTopic + 2 * machine.tenantData->GetTopic());
  EXPECT_EQ(machine.tenantData->flg_equipBonus, 0);
}

}  // namespace
}  // namespace game
