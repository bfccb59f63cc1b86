// A window whose width is not a whole number of units shows the store to its last column, and
// clears nothing of it to black.
#include <gtest/gtest.h>

#include "platform/files/files.h"
#include "platform/files/picture.h"
#include "tests/play/store_driver.h"
#include "tests/support/temp_folder.h"

namespace {

// 240 units down at 1.5 pixels each, so 426 and two thirds across.
constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr int kSettleFrames = 30;
constexpr size_t kBytesPerPixel = 4;

bool IsBlack(const platform::Picture& picture, int x, int y) {
  const size_t at = (static_cast<size_t>(y) * picture.width + x) * kBytesPerPixel;
  return picture.rgba[at] == 0 && picture.rgba[at + 1] == 0 && picture.rgba[at + 2] == 0;
}

TEST(WideViewTest, TheStoreReachesTheLastColumnOfAWindowThatIsNotWholeUnitsAcross) {
  const test::TempFolder folder;
  const std::string shot = folder.Path() + "/store.png";
  play::StoreDriver game({.width = kWidth, .height = kHeight, .render = true});
  game.Run(kSettleFrames);
  game.Screenshot(shot);
  const platform::Picture picture =
      platform::DecodePicture(platform::ReadFile(shot).value()).value();
  ASSERT_EQ(picture.width, kWidth);

  int blackAtTheEdge = 0;
  int blackBeforeIt = 0;
  for (int y = 0; y < picture.height; ++y) {
    blackAtTheEdge += IsBlack(picture, kWidth - 1, y);
    blackBeforeIt += IsBlack(picture, kWidth - 2, y);
  }
  EXPECT_LE(blackAtTheEdge, blackBeforeIt);
}

}  // namespace
