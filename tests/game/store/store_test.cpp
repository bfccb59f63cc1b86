/*
 * Checks the store's state and rules by direct calls: how it is written to bytes and how delayed
 * scripts are read back, then the build menu order, the floors of clerks and closing time. Each
 * test that needs a store makes its own PlayerData, but now_FNum is static, so the value that the
 * clerk test sets outlives that test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "framework/codec/streams.h"
#include "game/core/data/chip_model_data.h"
#include "game/store/delay_event.h"
#include "game/store/player_data.h"

namespace game {
namespace {

TEST(StoreBlock, HasItsFixedLengthPlusItsTablesAndLists) {
  PlayerData store;
  store.getModelOrder_v = {5, 6, 7};
  store.qLvUp_customerId_l = {1, 2};
  // Lower than the two ids in the list, so the block length shows whether the count or the list
  // decides how many are written.
  store.qLvUp_l_size = 1;
  store.chipModel_haveNum = {0x0102};
  store.spare_tmp2 = true;
  ByteArrayOutputStream out;
  store.Serialize(out);
  const Bytes block = out.ToByteArray();
  ASSERT_EQ(block.Length(), 1646 + 4 * 3 + 4 * 1 + 4);
  // 0x0102 is written high byte first.
  EXPECT_EQ(block[14], 1);
  EXPECT_EQ(block[15], 2);
  EXPECT_EQ(block[block.Length() - 1], 1);
}

TEST(DelayedScripts, SurviveASaveAndRejectACutOne) {
  ByteArrayOutputStream out;
  DelayEvent::SerializeList(
      out, {{.delayId_ = 4, .args_ = nullptr},
            {.delayId_ = 9, .line_ = 2, .wait_ = 30, .args_ = "店", .argi_ = {-1, 8}}});
  const Bytes block = out.ToByteArray();
  // 63 bytes: 4 ahead of the events, 24 for one without text or arguments, then 24 plus the 3
  // UTF-8 bytes of the character and two 4-byte integers.
  EXPECT_EQ(block.Length(), 4 + 24 + (24 + 3 + 8));

  ByteArrayInputStream in(block);
  const Vector<DelayEvent> events = DelayEvent::DeserializeList(in);
  ASSERT_EQ(events.Size(), 2);
  EXPECT_EQ(events[0].args_, "");
  EXPECT_EQ(events[1].wait_, 30);
  EXPECT_EQ(events[1].args_, "店");
  EXPECT_EQ(events[1].argi_, (Array<int>{-1, 8}));

  ByteArrayInputStream cut(block, 0, block.Length() - 1);
  EXPECT_THROW(DelayEvent::DeserializeList(cut), Exception);
}

TEST(Discoveries, NewShopsLeadTheBuildMenuAndFacilitiesFollow) {
  PlayerData store;
  store.chipModel_find = Array<bool>(4);
  const auto discover = [&](int id, int category) {
    ChipModelData model;
    model.id_ = id;
    model.category_ = category;
    store.DiscoverTenant(model);
  };
  discover(1, ChipModelData::CATEGORY_FOOD_ELECTRIC);
  discover(2, ChipModelData::CATEGORY_FACILITY);
  discover(3, ChipModelData::CATEGORY_ENTERTAINMENT);
  // Finding shop 1 again must neither add it twice nor move it to the front; the order stays 3, 1,
  // 2.
  discover(1, ChipModelData::CATEGORY_FOOD_ELECTRIC);
  EXPECT_EQ(store.getModelOrder_v, (Vector<int>{3, 1, 2}));
}

TEST(Clerks, EachServesFourFloorsAsFarAsTheyAreBuilt) {
  PlayerData store;
  PlayerData::now_FNum = 10;
  std::iota(store.clerk_id.begin(), store.clerk_id.end(), 0);
  for (int floor = 0; floor <= 17; ++floor) {
    const PlayerData::FloorRange served = store.GetClerkWorkFloor(store.GetClerkIdFromFloor(floor));
    EXPECT_EQ(served.first, floor / 4 * 4);
    // With now_FNum at 10 the top floor is 17, which cuts the last range short: floor 6 gives 4 to
    // 7, but floor 17 gives 16 to 17.
    EXPECT_EQ(served.last, std::min(served.first + 3, 17));
  }
  EXPECT_EQ(store.GetClerkIdFromFloor(OFF_GFLOOR), 4);
}

TEST(StoreDay, ClosesAQuarterIntoTheLastWeek) {
  EXPECT_FALSE(PlayerData::ChReturnHour(2, 599));
  EXPECT_FALSE(PlayerData::ChReturnHour(3, 149));
  EXPECT_TRUE(PlayerData::ChReturnHour(3, 150));
}

}  // namespace
}  // namespace game
