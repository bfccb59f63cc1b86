/*
 * Checks three containers through their public calls: a list that keeps its freed slots, an array
 * that exposes its spare capacity, and a pool of int arrays. The pool's counters are static, so
 * its test resets them first and again at the end to leave nothing for other tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/entities/collections/cache_array.h"
#include "framework/entities/collections/darray.h"
#include "framework/entities/collections/pools.h"

namespace ecs::collections {
namespace {

std::vector<std::string> Live(const CacheArray<std::string>& list) {
  std::vector<std::string> live;
  for (const std::string& element : list.ToVector()) live.push_back(element);
  return live;
}

TEST(CacheArrayTest, KeepsItsSlotsAndFillsThemAgain) {
  CacheArray<std::string> list;
  for (const char* element : {"A", "B", "C", "D"}) list.Add(element);
  // Removal closes the gap and keeps the slot: three live elements in four slots, so "E" fits
  // without growth.
  list.RemoveElementAt(1);
  EXPECT_EQ(Live(list), (std::vector<std::string>{"A", "C", "D"}));
  EXPECT_EQ(list.SlotCount(), 4);
  list.Add("E");
  EXPECT_EQ(Live(list), (std::vector<std::string>{"A", "C", "D", "E"}));
  EXPECT_EQ(list.SlotCount(), 4);
  // Neither an index past the end nor the absent "Z" changes the list or throws.
  list.RemoveElementAt(5);
  list.Remove("C");
  list.Remove("Z");
  EXPECT_EQ(Live(list), (std::vector<std::string>{"A", "D", "E"}));
  try {
    // The bound is the live count, not the slots: index 3 fails with three live elements.
    list.ElementAt(3);
    FAIL();
  } catch (const fw::IndexOutOfRangeException& error) {
    EXPECT_STREQ(error.what(), "array out ");
  }
  list.InsertElementAt("F", 0);
  list.Reverse();
  EXPECT_EQ(Live(list), (std::vector<std::string>{"E", "D", "A", "F"}));
  list.Reset();
  list.Add("X");
  EXPECT_EQ(Live(list), (std::vector<std::string>{"X"}));
  // Reset drops elements but not slots, so one live element stands in five.
  EXPECT_EQ(list.SlotCount(), 5);
}

TEST(DarrayTest, DoublesItsCapacityAndIsBoundedByIt) {
  Darray<int> array;
  for (int value = 1; value <= 5; ++value) array.Add(value);
  EXPECT_EQ(array.Count(), 5);
  EXPECT_EQ(array.Capacity(), 8);
  // Reads are checked against the capacity of 8, not the count of 5: index 6 gives 0 and index 8
  // throws.
  EXPECT_EQ(array[6], 0);
  EXPECT_THROW(array[8], fw::IndexOutOfRangeException);
  // Remove reports false and leaves the value where it was.
  EXPECT_FALSE(array.Remove(3));
  EXPECT_EQ(array.IndexOf(3), 2);
  EXPECT_THROW(array.Insert(0, 9), fw::NotSupportedException);
  array.Clear();
  EXPECT_EQ(array.Count(), 0);
  for (int value = 0; value < 8; ++value) array.Add(value);
  EXPECT_EQ(array.Capacity(), 8);

  const auto walker = array.GetEnumerator();
  std::vector<int> seen;
  while (walker->MoveNext()) seen.push_back(walker->Current());
  EXPECT_EQ(seen.size(), 8u);
  walker->Dispose();
  EXPECT_EQ(array.EnumeratorCount(), 0);
  // The first Dispose already took the enumerator count to 0, so a second one throws, as does
  // telling the array directly.
  EXPECT_THROW(walker->Dispose(), fw::NullReferenceException);
  EXPECT_THROW(array.OnDisposeEnumerator(), fw::InvalidOperationException);
}

TEST(PoolsTest, RentGivesBackTheReturnedArrayAndCountsEveryCall) {
  Pools::Reset();
  fw::Array<int> array{1, 2, 3, 4};
  const int* storage = array.data();
  Pools::Return(std::move(array));
  // Without clearing, the same storage comes back with its old contents; passing true zeroes them.
  fw::Array<int> kept = Pools::RentIntArray(4, false);
  EXPECT_EQ(kept.data(), storage);
  EXPECT_EQ(kept, (fw::Array<int>{1, 2, 3, 4}));
  Pools::Return(std::move(kept));
  EXPECT_EQ(Pools::RentIntArray(4, true), (fw::Array<int>{0, 0, 0, 0}));
  EXPECT_EQ(Pools::RentIntArray(2, false).Length(), 2);
  Pools::Return(std::nullopt);
  Pools::Return(fw::Array<int>());
  // The absent and the empty array count as returns too, so 3 rentals less 4 returns gives -1, yet
  // the empty one is not kept for length 0.
  EXPECT_EQ(Pools::rentalsCount(), 3);
  EXPECT_EQ(Pools::returnsCount(), 4);
  EXPECT_EQ(Pools::rentalIntArraysCount(), -1);
  EXPECT_EQ(Pools::intArrayPool().Available(0), 0);
  Pools::Reset();
}

}  // namespace
}  // namespace ecs::collections
