#include "framework/media/freed_rectangles.h"

#include <gtest/gtest.h>

namespace fw {
namespace {

constexpr int kPageWidth = 64;
constexpr int kPageHeight = 32;
constexpr int kGap = 1;
constexpr uint64_t kSampledDigest = 11;
constexpr uint64_t kRenewedDigest = 12;

using Rectangle = FreedRectangles::Rectangle;

class FreedRectanglesTest : public testing::Test {
 protected:
  std::optional<FreedRectangles::Taken> Take(int width, int height, bool mayRenew = false) {
    return freed_.Take(width, height, digest_, mayRenew);
  }

  FreedRectangles freed_{kPageWidth, kPageHeight, kGap};
  uint64_t digest_ = kSampledDigest;
};

// Until the page's digest changes, a draw of a new picture in a rectangle given back could pass
// for one of the old picture: only an upload that renews the digest may take it, and that one
// renewal frees every rectangle given back before it.
TEST_F(FreedRectanglesTest, AStaleRectangleIsTakenOnlyByARenewalWhichFreshensTheRest) {
  freed_.GiveBack({0, 0, 9, 9}, digest_);
  freed_.GiveBack({20, 0, 9, 9}, digest_);
  EXPECT_FALSE(Take(8, 8));

  const auto renewing = Take(8, 8, true);
  ASSERT_TRUE(renewing);
  EXPECT_TRUE(renewing->stale);

  digest_ = kRenewedDigest;
  const auto fresh = Take(8, 8);
  ASSERT_TRUE(fresh);
  EXPECT_FALSE(fresh->stale);
  EXPECT_NE(fresh->left, renewing->left);
  EXPECT_FALSE(Take(1, 1, true)) << "both rectangles are taken whole, gaps and all";
}

TEST_F(FreedRectanglesTest, AFreshRectangleIsTakenBeforeAStaleOne) {
  freed_.GiveBack({0, 0, 9, 9}, digest_);
  digest_ = kRenewedDigest;
  freed_.GiveBack({20, 0, 9, 9}, digest_);
  const auto taken = Take(8, 8, true);
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->left, 0);
  EXPECT_FALSE(taken->stale);
}

// What a picture leaves of a rectangle goes to others, and rectangles given back side by side
// hold a picture larger than either.
TEST_F(FreedRectanglesTest, ARectangleIsSplitAndNeighboursAreJoined) {
  struct Case {
    const char* name;
    std::vector<Rectangle> givenBack;
    std::vector<std::pair<int, int>> sizes;  // taken in turn
    bool lastFits;
  };
  const std::vector<Case> cases = {
      {"the rest beside and below", {{0, 0, 20, 20}}, {{8, 8}, {10, 19}, {8, 10}}, true},
      {"nothing beyond the rectangle", {{0, 0, 20, 20}}, {{8, 8}, {12, 8}}, false},
      {"side by side", {{0, 0, 9, 9}, {9, 0, 9, 9}}, {{17, 8}}, true},
      {"one above the other", {{0, 0, 9, 9}, {0, 9, 9, 9}}, {{8, 17}}, true},
      {"not sharing a whole edge", {{0, 0, 9, 9}, {9, 1, 9, 9}}, {{17, 8}}, false},
      {"no gap at the page's edge", {{kPageWidth - 8, kPageHeight - 8, 8, 8}}, {{8, 8}}, true},
      {"wider than the rest of the page", {{kPageWidth - 8, 0, 8, 8}}, {{9, 4}}, false},
      {"taller than the rest of the page", {{0, kPageHeight - 8, 8, 8}}, {{4, 9}}, false},
  };
  for (const Case& test : cases) {
    FreedRectangles freed(kPageWidth, kPageHeight, kGap);
    for (const Rectangle& area : test.givenBack) freed.GiveBack(area, kSampledDigest);
    std::optional<FreedRectangles::Taken> taken;
    for (size_t turn = 0; turn < test.sizes.size(); ++turn) {
      const auto [width, height] = test.sizes[turn];
      taken = freed.Take(width, height, kRenewedDigest, false);
      const bool last = turn + 1 == test.sizes.size();
      if (!last) {
        ASSERT_TRUE(taken) << test.name << ", turn " << turn;
      }
    }
    EXPECT_EQ(taken.has_value(), test.lastFits) << test.name;
  }
}

}  // namespace
}  // namespace fw
