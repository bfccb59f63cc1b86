/*
 * Exercises the picture cache and the generic budgeted store RecentWithinBudget. The tests each
 * build a store with a budget of a few bytes, so pictures one to three pixels wide reach its
 * limit. Kept pictures are recognised by pointer, and Bytes() shows whether the accounting follows
 * replacement, removal and clearing.
 */
#include "framework/media/recent_pictures.h"

#include <gtest/gtest.h>

#include "framework/media/image.h"

namespace fw {
namespace {

constexpr int64_t kBytesPerPixel = 4;

RecentPictures::Origin Named(const char* file) { return {.file = file}; }

RecentPictures::Kept Pixels(int count) {
  return {std::make_shared<const platform::Picture>(platform::Picture{
      count, 1, std::vector<uint8_t>(static_cast<size_t>(count * kBytesPerPixel))})};
}

// Turns a miss into null, so a test can compare the result with the pointer it kept.
RecentPictures::PicturePtr Found(RecentPictures& pictures, const RecentPictures::Origin& origin) {
  const std::optional<RecentPictures::Kept> kept = pictures.Find(origin);
  return kept ? kept->picture : nullptr;
}

TEST(RecentPicturesTest, ForgetsTheLeastRecentlyUsedBeyondItsBudget) {
  RecentPictures pictures(3 * kBytesPerPixel);
  const RecentPictures::Kept a = Pixels(1);
  pictures.Keep(Named("a"), a);
  pictures.Keep(Named("b"), Pixels(1));
  pictures.Keep(Named("c"), Pixels(1));
  EXPECT_EQ(Found(pictures, Named("a")), a.picture);  // now the newest
  // A fourth picture of 4 bytes exceeds the budget of 12. The lookup of "a" just above made "b"
  // the oldest, so "b" goes.
  pictures.Keep(Named("d"), Pixels(1));

  EXPECT_FALSE(pictures.Find(Named("b")));
  EXPECT_TRUE(pictures.Find(Named("a")));
  EXPECT_TRUE(pictures.Find(Named("c")));
  EXPECT_EQ(pictures.Bytes(), 3 * kBytesPerPixel);
}

TEST(RecentPicturesTest, TellsOriginsApartAndReplacesAPictureOfTheSameOne) {
  RecentPictures pictures(8 * kBytesPerPixel);
  pictures.Keep(Named("a"), Pixels(1));
  pictures.Keep({.rsId = 2, .rcId = 1, .file = "a"}, Pixels(1));
  pictures.Keep({.file = "a", .paletteFile = "night"}, Pixels(1));
  const RecentPictures::Kept wider = {Pixels(2).picture, Image::ALPHATYPE_OPAQUE};
  pictures.Keep(Named("a"), wider);

  EXPECT_EQ(Found(pictures, Named("a")), wider.picture);
  EXPECT_EQ(pictures.Find(Named("a"))->alphaType, Image::ALPHATYPE_OPAQUE);
  EXPECT_NE(Found(pictures, {.rsId = 2, .rcId = 1, .file = "a"}), wider.picture);
  // The replaced pixel no longer counts: 1 + 1 for the two other origins and 2 for the wider
  // picture make 4, not 5.
  EXPECT_EQ(pictures.Bytes(), 4 * kBytesPerPixel);
}

TEST(RecentPicturesTest, KeepsNothingLargerThanTheBudgetAndEmptiesOnClear) {
  RecentPictures pictures(2 * kBytesPerPixel);
  pictures.Keep(Named("small"), Pixels(1));
  // 12 bytes can never fit into 8, so the picture is refused without pushing out "small".
  pictures.Keep(Named("large"), Pixels(3));
  EXPECT_FALSE(pictures.Find(Named("large")));
  EXPECT_TRUE(pictures.Find(Named("small")));

  pictures.Clear();
  EXPECT_FALSE(pictures.Find(Named("small")));
  EXPECT_EQ(pictures.Bytes(), 0);
}

TEST(RecentWithinBudgetTest, ATakenValueIsForgottenWithItsBytes) {
  RecentWithinBudget<int, int64_t> sizes(10, [](const int64_t& size) { return size; });
  sizes.Keep(1, 4);
  sizes.Keep(2, 5);
  EXPECT_EQ(sizes.Take(1), 4);
  EXPECT_FALSE(sizes.Take(1));
  EXPECT_FALSE(sizes.Find(1));
  // Of 4 + 5 bytes only those of key 2 remain.
  EXPECT_EQ(sizes.Bytes(), 5);
}

}  // namespace
}  // namespace fw
