/*
 * Checks the array helpers: a growable vector, sorting and searching, overlapping copies, and
 * joining integers from two halves. The tests are independent of one another and share just the
 * Ints alias and ElementsOf, which copies a vector's live elements for comparison. Most expected
 * values are written out, while QuickSort is measured against the standard library.
 */
#include <gtest/gtest.h>

#include "framework/base/array_util.h"
#include "framework/base/bit_util.h"
#include "framework/base/fast_vector.h"
#include "framework/base/jrandom.h"

namespace fw {
namespace {

using Ints = Array<int>;

Ints ElementsOf(const FastVector<int>& vector) { return Ints(vector.begin(), vector.end()); }

TEST(FastVector, GrowsByItsStepAndKeepsOrder) {
  FastVector<int> vector;
  vector.Add(10);
  vector.Add(30);
  EXPECT_EQ(vector.Capacity(), 2);
  vector.InsertElementAt(20, 1);
  EXPECT_EQ(vector.Capacity(), 4);
  EXPECT_EQ(ElementsOf(vector), (Ints{10, 20, 30}));

  // Remove takes an index and RemoveElement a value: the first drops the 10, so the second finds
  // none.
  vector.Remove(0);
  EXPECT_FALSE(vector.RemoveElement(10));
  EXPECT_EQ(ElementsOf(vector), (Ints{20, 30}));
  EXPECT_EQ(vector.LastIndexOf(20), 0);
  EXPECT_THROW(vector.ElementAt(2), IndexOutOfRangeException);

  vector.SetSize(1);
  EXPECT_EQ(vector.Capacity(), 1);
  // Growing again fills with zeros; the 30 cut off by SetSize(1) does not come back.
  vector.SetSize(3);
  EXPECT_EQ(ElementsOf(vector), (Ints{20, 0, 0}));
  vector.RemoveAllElementsKeep();
  EXPECT_EQ(vector.Capacity(), 3);
  EXPECT_THROW(vector.LastElement(), IndexOutOfRangeException);
  vector.RemoveAllElements();
  EXPECT_EQ(vector.Capacity(), 0);
}

TEST(FastVector, LetsGoOfARemovedElement) {
  const auto element = std::make_shared<int>(1);
  FastVector<std::shared_ptr<int>> vector;
  vector.Add(element);
  // Shared pointers compare by address, so an equal number in another object is no match.
  EXPECT_FALSE(vector.RemoveElementFast(std::make_shared<int>(1)));
  EXPECT_TRUE(vector.RemoveElementFast(element));
  EXPECT_EQ(element.use_count(), 1);
}

TEST(ArrayUtil, SortIsStableAndHonoursItsRangeAndCallback) {
  Ints list{31, 12, 30, 11};
  // Compares the tens alone: 12 ties with 11 and 31 with 30, and both pairs keep their order.
  ArrayUtil::Sort(list, [](int x, int y) { return x / 10 - y / 10; });
  EXPECT_EQ(list, (Ints{12, 11, 31, 30}));
  // An end of -1 means up to the last element; 12 and 11 lie before the start and stay unsorted.
  ArrayUtil::Sort(list, 2, -1);
  EXPECT_EQ(list, (Ints{12, 11, 30, 31}));

  int changes = 0;
  // With a callback Sort reports a swap instead of making it, so the pair 12, 11 gives one call
  // and stays in place.
  ArrayUtil::Sort(list, nullptr, [&](int, int) { ++changes; });
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(list[0], 12);

  struct Unordered {};
  Array<Unordered> unordered(2);
  EXPECT_THROW(ArrayUtil::Sort(unordered), Exception);
}

TEST(ArrayUtil, QuickSortAgreesWithTheLibrary) {
  JRandom random(1);
  for (int length = 0; length < 40; ++length) {
    Ints list(length);
    // Eight possible values force duplicates into the longer lists.
    for (int& value : list) value = random.NextInt(8);
    Ints expected = list;
    std::ranges::sort(expected);
    ArrayUtil::QuickSort(list);
    EXPECT_EQ(list, expected);
  }
}

TEST(ArrayUtil, SearchesAndReshapes) {
  const Ints list{5, 7, 7};
  EXPECT_EQ(ArrayUtil::Search(list, 7), 1);
  EXPECT_EQ(ArrayUtil::Search(list, 7, 0, 1), -1);
  EXPECT_EQ(ArrayUtil::Search(list, 6, [](int x, int key) { return x > key; }), 1);
  EXPECT_EQ(ArrayUtil::Insert(list, 0, 1), (Ints{1, 5, 7, 7}));
  EXPECT_EQ(ArrayUtil::Remove(ArrayUtil::Add(list, 9), 1), (Ints{5, 7, 9}));
  EXPECT_EQ(ArrayUtil::Expand(list, 1), Ints{5});
  EXPECT_EQ(ArrayUtil::MakeArray<Array<Ints>>({2, 1}), (Array<Ints>{Ints{0}, Ints{0}}));
}

TEST(Arraycopy, AllowsOverlapAndCopiesNothingFromABadRange) {
  Ints list{1, 2, 3, 4};
  // Copying upwards one by one would spread the first 1 over the whole list.
  JSystem::Arraycopy(list, 0, list, 1, 3);
  EXPECT_EQ(list, (Ints{1, 1, 2, 3}));
  JSystem::Arraycopy(list, 2, list, 1, 2);
  EXPECT_THROW(JSystem::Arraycopy(list, 2, list, 0, 3), ArgumentException);
  EXPECT_EQ(list, (Ints{1, 2, 3, 3}));
}

TEST(BitUtil, ANegativeLowHalfLeavesTheHighHalfAlone) {
  // The low half counts as unsigned: -1 gives 0xFFFF below the 1. Extending its sign would fill
  // the high half with ones.
  EXPECT_EQ(BitUtil::Join(int16_t{1}, int16_t{-1}), 0x1FFFF);
  EXPECT_EQ(BitUtil::Join(int8_t{1}, int8_t{-1}), 0x1FF);
  EXPECT_EQ(BitUtil::Split(BitUtil::Join(3, -2)), (std::array{3, -2}));
  EXPECT_EQ(BitUtil::Off(int64_t{0x100000007}, 2), 0x100000005);
}

}  // namespace
}  // namespace fw
