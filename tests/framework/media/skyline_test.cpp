#include "framework/media/skyline.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace fw {
namespace {

constexpr int kSide = 256;
constexpr int kGap = 1;

struct Placed {
  int left;
  int top;
  int width;
  int height;
};

bool Apart(const Placed& a, const Placed& b) {
  return a.left + a.width + kGap <= b.left || b.left + b.width + kGap <= a.left ||
         a.top + a.height + kGap <= b.top || b.top + b.height + kGap <= a.top;
}

TEST(SkylineTest, PlacesLieWithinTheAreaAndApartByTheGap) {
  Skyline skyline(kSide, kSide, kGap);
  std::mt19937 chance(7);
  std::uniform_int_distribution<int> side(1, kSide / 4);
  std::vector<Placed> placed;
  for (int tries = 0; tries < 400; ++tries) {
    const int width = side(chance);
    const int height = side(chance);
    const std::optional<Skyline::Corner> corner = skyline.Take(width, height);
    if (!corner) continue;
    const Placed place = {corner->left, corner->top, width, height};
    EXPECT_GE(place.left, 0);
    EXPECT_GE(place.top, 0);
    EXPECT_LE(place.left + width, kSide);
    EXPECT_LE(place.top + height, kSide);
    for (const Placed& other : placed) ASSERT_TRUE(Apart(place, other));
    placed.push_back(place);
  }
  EXPECT_GT(placed.size(), size_t{30});
}

// Wide sheets leave room beside them that narrower pictures of other heights fill, and a picture
// that fits nowhere is refused.
TEST(SkylineTest, FillsTheRoomBesideWidePictures) {
  Skyline skyline(1024, 1024, kGap);
  for (int sheet = 0; sheet < 8; ++sheet) ASSERT_TRUE(skyline.Take(520, 80)) << sheet;
  int rooms = 0;
  while (skyline.Take(120, 128)) ++rooms;
  // Beside the sheets: four columns of five; below them: eight columns of two.
  EXPECT_GE(rooms, 4 * 5 + 8 * 2);
  EXPECT_FALSE(skyline.Take(1025, 1));
}

}  // namespace
}  // namespace fw
