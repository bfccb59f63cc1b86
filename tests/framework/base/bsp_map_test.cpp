/*
 * Checks how a map that divides the plane into buckets files objects by their rectangles and finds
 * them again. Box supplies a rectangle, or says it has none, and holds the key the map hands it.
 * The tests change a box's rectangle between calls to Update and read the map through both forms
 * of GetRange, one returning a vector and one returning a count and filling a span.
 */
#include "framework/base/bsp_map.h"

#include <gtest/gtest.h>

namespace fw {
namespace {

class Box : public IBspObject {
 public:
  explicit Box(RectF rect) : rect_(rect) {}

  // Writes the rectangle even when the answer is false, so a map that ignored the answer would
  // list the box and fail the tests.
  bool GetBspRect(RectF& rect) override {
    rect = rect_;
    return hasExtent_;
  }
  std::shared_ptr<BspKey> GetBspKey() override { return key_; }
  void SetBspKey(std::shared_ptr<BspKey> key) override { key_ = std::move(key); }

  RectF rect_;
  bool hasExtent_ = true;

 private:
  std::shared_ptr<BspKey> key_;
};

constexpr int kBucket = 10;

// The objects listed in bucket (column, row) of 10 x 10 buckets.
std::vector<Box*> InBucket(BspMap<Box>& map, int column, int row) {
  return map.GetRange(static_cast<float>(column * kBucket), static_cast<float>(row * kBucket),
                      kBucket, kBucket);
}

TEST(BspMap, ListsAnObjectInTheBucketsItTouches) {
  struct Case {
    RectF rect;
    BspRange buckets;
  };
  // Rectangles are x, y, width, height; ranges are first column and row, then last. A far edge on
  // a border does not reach the next bucket: 0 to 10 stays in column 0, 0 to 11 adds column 1.
  // Below zero a near edge on a border also takes the bucket before it: -10 to -5 gives -2 to -1.
  const Case cases[] = {
      {{0, 0, 10, 10}, {0, 0, 0, 0}},    {{0, 0, 11, 10}, {0, 0, 1, 0}},
      {{-10, 0, 5, 5}, {-2, 0, -1, 0}},  {{-5, 0, 5, 5}, {-1, 0, -1, 0}},
      {{5, -25, 20, 30}, {0, -3, 2, 0}},
  };
  for (const Case& test : cases) {
    BspMap<Box> map(kBucket, kBucket);
    Box box(test.rect);
    EXPECT_EQ(map.GetBspPoints(test.rect), test.buckets);
    map.Add(box);
    // The scan reaches at least one bucket past the expected ranges on each side, to catch
    // listings that go too far.
    for (int row = -4; row <= 2; ++row) {
      for (int column = -3; column <= 3; ++column) {
        const bool listed = test.buckets.Contains(column, row);
        EXPECT_EQ(InBucket(map, column, row).size(), listed ? 1u : 0u)
            << test.rect.X << " " << test.rect.Y << " in " << column << " " << row;
      }
    }
  }
}

TEST(BspMap, ReturnsEachObjectOnceInTheOrderFirstMet) {
  BspMap<Box> map(kBucket, kBucket);
  Box wide({0, 0, 30, 20});
  Box small({15, 5, 2, 2});
  Box none({0, 0, 5, 5});
  none.hasExtent_ = false;
  map.Add(small);
  map.Add(wide);
  map.Add(none);
  EXPECT_EQ(map.Count(), 2);
  // Bucket (0, 0) holds wide alone and small lies in column 1, so wide comes first although it was
  // added second.
  EXPECT_EQ(map.GetRange(0, 0, 40, 40), (std::vector<Box*>{&wide, &small}));
  // The marks of the first query are clear again, so the second finds the same.
  std::span<Box* const> buffer;
  EXPECT_EQ(map.GetRange(0, 0, 40, 40, buffer), 2);
  EXPECT_EQ(buffer[0], &wide);
  EXPECT_EQ(map.GetRange(100, 100, 5, 5, buffer), 0);
  EXPECT_EQ(map.GetRange(25, 15, 1, 1, buffer), 1);
  EXPECT_EQ(buffer[0], &wide);
  // A query over most of the plane looks only at the buckets there are.
  constexpr float kFar = 1e9f;
  EXPECT_EQ(map.GetRange(-kFar, -kFar, 2 * kFar, 2 * kFar, buffer), 2);
}

TEST(BspMap, MovesAndRemovesObjects) {
  BspMap<Box> map(kBucket, kBucket);
  Box box({0, 0, 20, 10});
  map.Update(box);
  ASSERT_TRUE(box.GetBspKey());

  box.rect_ = {2, 0, 15, 10};  // the same buckets
  map.Update(box);
  box.rect_ = {10, 0, 20, 10};  // one bucket to the right
  map.Update(box);
  EXPECT_TRUE(InBucket(map, 0, 0).empty());
  EXPECT_EQ(InBucket(map, 1, 0).size(), 1u);
  EXPECT_EQ(InBucket(map, 2, 0).size(), 1u);
  // An object that loses its extent stays where it was filed; the new rectangle is ignored.
  box.hasExtent_ = false;
  box.rect_ = {500, 500, 1, 1};
  map.Update(box);
  EXPECT_EQ(InBucket(map, 1, 0).size(), 1u);

  Box stranger({0, 0, 1, 1});
  map.Remove(stranger);
  EXPECT_EQ(map.Count(), 1);
  map.Remove(box);
  EXPECT_EQ(map.Count(), 0);
  EXPECT_TRUE(map.GetRange(-100, -100, 400, 400).empty());
  EXPECT_FALSE(box.GetBspKey());
}

}  // namespace
}  // namespace fw
