/*
 * Draws boxes, rings and gradients into a frame and compares the resulting pixels, either as rows
 * of colour letters or one by one. The colour arrays run from the outermost ring inwards.
 */
#include <gtest/gtest.h>

#include "framework/entities/util/shape.h"
#include "tests/support/screen_fixture.h"

namespace ecs::graphics {
namespace {

using Rows = std::vector<std::string>;
using fw::Graphics;

class ShapesTest : public fw::test::ScreenTest {};

TEST_F(ShapesTest, BoxesRingsAndTransparentInsides) {
  const fw::test::Snapshot shot = Frame([](Graphics& g) {
    const int box[] = {Graphics::RED, Graphics::LIME, Graphics::BLUE};
    Shape::DrawBox(g, 0, 0, 6, 6, box);
    // The last colour fills the inside. Its alpha byte is 0 here, so the background stays visible
    // within the white ring.
    const int ringOnly[] = {Graphics::WHITE, 0x00FFFF00};
    Shape::DrawBox(g, 7, 0, 4, 4, ringOnly);
    const int rings[] = {Graphics::YELLOW, Graphics::WHITE};
    Shape::DrawRect(g, 12, 0, 4, 4, rings);
  });
  EXPECT_EQ(shot.Letters(0, 0, 16, 6), (Rows{
                                           "RRRRRR.WWWW.YYYY",
                                           "RGGGGR.W..W.YWWY",
                                           "RGBBGR.W..W.YWWY",
                                           "RGBBGR.WWWW.YYYY",
                                           "RGGGGR..........",
                                           "RRRRRR..........",
                                       }));
}

TEST_F(ShapesTest, GradientBandsEndInTheEndColour) {
  const fw::test::Snapshot shot = Frame([](Graphics& g) {
    // Ten rows in bands of 4 give rows 0 to 3, 4 to 7 and a short band of 8 and 9. The second
    // starts at 4/10, so red is 0.4 * 200 = 80, or 0x50. The last takes the end colour itself, not
    // the 80 % its position would give.
    Shape::FillGradationRectV(g, 0, 0, 1, 10, 0xFF000000, 0x00C80000 | 0x64, 4);
  });
  EXPECT_TRUE(shot.Has(0, 0, 0xFF000000));
  EXPECT_TRUE(shot.Has(0, 3, 0xFF000000));
  EXPECT_TRUE(shot.Has(0, 4, 0xFF500028));  // 40 % of the way, drawn opaque
  EXPECT_TRUE(shot.Has(0, 7, 0xFF500028));
  EXPECT_TRUE(shot.Has(0, 8, 0xFFC80064));
  EXPECT_TRUE(shot.Has(0, 9, 0xFFC80064));
  EXPECT_EQ(Color::Get(255, 0, 0, 255), static_cast<int>(0xFFFF0000));
  EXPECT_EQ(Color::Get(0, 256, 0, 0), 0x010000);  // green 256 spills into red
}

}  // namespace
}  // namespace ecs::graphics
