/*
 * Checks the projection from world to screen coordinates and the buffer that sorts draw records by
 * depth. The projection puts x - z across and (x + z) / 2 less the height down the screen. The
 * buffer keeps a separate list of records per type, which is filled, sorted and then cleared for
 * reuse.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "framework/base/errors.h"

#include "framework/entities/util/isometric.h"
#include "framework/entities/util/zsort_buffer.h"

namespace ecs {
namespace {

TEST(IsometricTest, TruncatesTowardsZero) {
  // Across, 10 - 4 = 6; down, (10 + 4) / 2 - 3 = 4.
  EXPECT_EQ(Isometric::ToScreenPos(10, 3, 4, true), (ScreenPos{6, 4}));
  EXPECT_EQ(Isometric::ToScreenPos(-1.5f, 0, 0, true), (ScreenPos{-1, 0}));
  EXPECT_EQ(Isometric::TransormIsometricViewY(3, 0), 1);
  EXPECT_EQ(Isometric::TransormIsometricViewY(-3, 0), -1);
  // The float overload keeps the half that the int overload cuts off.
  EXPECT_FLOAT_EQ(Isometric::TransormIsometricViewY(-3.0f, 0.0f), -1.5f);
  // -5 / 2 is cut to -2, so adding it to 2 gives 0 and subtracting it gives 4.
  EXPECT_EQ(Isometric::TransormTopViewX(-5, 2), 0);
  EXPECT_EQ(Isometric::TransormTopViewY(-5, 2), 4);
}

std::vector<int> Depths(const ZSortBuffer& buffer, int type) {
  std::vector<int> depths;
  for (int index = 0; index < buffer.size(type); ++index) {
    depths.push_back(buffer.record(type, index)[ZSortBuffer::kDepth]);
  }
  return depths;
}

// The filler values differ from one another, so a field stored in the wrong place would show up.
void Insert(ZSortBuffer& buffer, int id, int depth, int type = 0) {
  buffer.InsertZSortObject(id, 1, depth, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17,
                           type);
}

TEST(ZSortBufferTest, SortsByDepthAndGrowsByBlocks) {
  ZSortBuffer buffer;
  // The id is ten times the depth, so the checks can tell that the record moved together with its
  // depth.
  for (const int depth : {5, 1, 5, 3}) Insert(buffer, depth * 10, depth);
  buffer.Zsort();
  EXPECT_EQ(Depths(buffer, 0), (std::vector<int>{1, 3, 5, 5}));
  EXPECT_EQ(buffer.record(0, 0)[ZSortBuffer::kId], 10);
  EXPECT_EQ(buffer.record(0, 1)[ZSortBuffer::kSkew], 17);

  // Equal depths are left as they are.
  ZSortBuffer level;
  for (int id = 0; id < 4; ++id) Insert(level, id, 7);
  level.Zsort(0);
  EXPECT_EQ(level.record(0, 3)[ZSortBuffer::kId], 3);

  ZSortBuffer big;
  // One record more than a block holds forces a second block, and the multiplier scatters the
  // depths so that there is something to sort.
  for (int id = 0; id < ZSortBuffer::kBlock + 1; ++id) Insert(big, id, (id * 37) % 101);
  EXPECT_EQ(big.capacity(0), 2 * ZSortBuffer::kBlock);
  // Types grow on their own: the unused one still has its first block.
  EXPECT_EQ(big.capacity(1), ZSortBuffer::kBlock);
  big.Zsort();
  const std::vector<int> sorted = Depths(big, 0);
  EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));

  big.ClearZSortObjects();
  EXPECT_EQ(big.size(0), 0);
  // Clearing drops the records but keeps the memory for the next filling.
  EXPECT_EQ(big.capacity(0), 2 * ZSortBuffer::kBlock);
  EXPECT_THROW(Insert(big, 0, 0, 2), fw::IndexOutOfRangeException);
}

}  // namespace
}  // namespace ecs
