// Shapes, images, clips and modes, which must look the same on each of the three ways to the
// screen.

#include <cmath>
#include <numbers>

#include "framework/graphics/offscreen.h"
#include "framework/media/image_atlas_manager.h"
#include "tests/support/screen_fixture.h"

namespace fw::test {
namespace {

using G = Graphics;
using Rows = std::vector<std::string>;

// Selects how DrawingTest::Draw turns a painter into a Snapshot: Frame paints straight to the
// screen, BatchedFrame batches the draws first, and Offscreen paints into a target whose image
// Frame then draws. Each TEST_P below runs once per value, so its expected pixels must hold for
// all three.
enum class Route { Immediate, Batched, Offscreen };

class DrawingTest : public ScreenTest, public testing::WithParamInterface<Route> {
 protected:
  // Hides the route from the tests. On the offscreen route the background is cleared into a 64 by
  // 64 target without alpha, and the outer Frame draws that target's image at (0, 0), so
  // coordinates in the snapshot match those of the painter.
  Snapshot Draw(const Painter& paint, int background = G::BLACK) {
    if (GetParam() == Route::Immediate) return Frame(paint, background);
    if (GetParam() == Route::Batched) return BatchedFrame(paint, background);

    const auto render = [&](Graphics& g, Offscreen& target) {
      target.Clear(background);
      g.SetClipEnable(true);
      paint(g);
      return true;
    };
    const auto layout = [] { return Offscreen::Layout{64, 64, Image::Format::RGB24}; };
    const OffscreenPtr offscreen = Offscreen::CreateOffscreen(render, nullptr, layout);
    // The render callback holds `paint` and `background` by reference, so the target has to be
    // disposed of before Draw returns. The snapshot is already taken by then.
    const ScopeExit dispose([&] { offscreen->Dispose(); });
    return Frame([&](Graphics& g) { g.DrawImage(offscreen->GetImage(), 0, 0); });
  }

  // Four different corners, so that a flip, a turn or a shift by one texel changes the letters
  // read back. Some tests alter this image for good; googletest builds a new fixture for each
  // test, so the next one starts from a plain image.
  ImagePtr corners_ = ImageOfLetters({"RG", "BY"});
};

INSTANTIATE_TEST_SUITE_P(Routes, DrawingTest,
                         testing::Values(Route::Immediate, Route::Batched, Route::Offscreen));

TEST_P(DrawingTest, RectanglesAndLinesCoverExactlyTheirPixels) {
  // The outlines and lines differ in what they count as inside. DrawRect with size 3 covers 4 by 4
  // pixels (x 4 to 7), while DrawRect2 with size 3 covers 3 by 3 (x 9 to 11). The thin line
  // includes its end pixel (y 1 to 3); the line of width 3 stops before its end (x 1 to 4) and
  // fills rows 4 to 6.
  const Snapshot shot = Draw([](Graphics& g) {
    g.FillRect(1, 1, 2, 3, G::RED);
    g.DrawRect(4, 0, 3, 3, G::LIME);
    g.DrawRect2(9, 0, 3, 3, G::BLUE);
    g.DrawLine(13, 1, 13, 3, 1, G::WHITE);
    g.DrawLine(1, 6, 5, 6, 3, G::YELLOW);
  });
  EXPECT_EQ(shot.Letters(0, 0, 15, 8), (Rows{
                                           "....GGGG.BBB...",
                                           ".RR.G..G.B.B.W.",
                                           ".RR.G..G.BBB.W.",
                                           ".RR.GGGG.....W.",
                                           ".YYYY..........",
                                           ".YYYY..........",
                                           ".YYYY..........",
                                           "...............",
                                       }));
}

TEST_P(DrawingTest, ArcsGrowCounterClockwiseFromTheRight) {
  // Starting at the top (90) and sweeping by -90 runs clockwise to the right, which leaves the
  // upper right quarter. Its area is π · 900 / 4, about 707 pixels; the tolerance of 12 allows for
  // the rounding of the curved edge.
  const Snapshot sector = Draw([](Graphics& g) { g.FillArc(0, 0, 60, 60, 90, -90, G::RED); });
  EXPECT_EQ(sector.BoundsOfAllBut(G::BLACK), (BoxI{30, 0, 30, 30}));
  EXPECT_NEAR(sector.Count(G::RED), std::numbers::pi * 30 * 30 / 4, 12);

  const Snapshot band = Draw([](Graphics& g) {
    g.SetColor(G::RED);
    // From the left (180) a positive sweep of 180 passes through the bottom, so the lower half is
    // drawn. The width of 5 grows inward from the radius of 30, hence the inner radius of 25 in
    // the expected area.
    g.DrawArc(0, 0, 60, 60, 180, 180, 5);
  });
  EXPECT_EQ(band.BoundsOfAllBut(G::BLACK), (BoxI{0, 30, 60, 30}));
  EXPECT_NEAR(band.Count(G::RED), std::numbers::pi * (30 * 30 - 25 * 25) / 2, 12);

  const Snapshot rounded = Draw([](Graphics& g) { g.FillRoundRect(2, 2, 50, 40, 10, G::RED); });
  // The last argument acts as the corner radius, not as a diameter: the four corners together lose
  // (4 - π) · 100, about 86 pixels, where a diameter of 10 would lose about 21.
  EXPECT_NEAR(rounded.Count(G::RED), 50 * 40 - (4 - std::numbers::pi) * 10 * 10, 12);
}

TEST_P(DrawingTest, LocalMatricesActAboutEachDrawsOwnPosition) {
  const Snapshot shot = Draw([](Graphics& g) {
    // The scale is in percent and also applies to the origin of the render rectangle: the corner
    // at 10 lands at (1 + 10) · 2 = 22. The sides of 10 and 4 become 20 and 8 pixels, which gives
    // the area of 80 expected below.
    g.Scale(200);
    g.SetRenderRect(1, 1, 30, 30);
    g.PushMatrix(Matrix::Rotate(90));
    g.FillTriangle(10, 10, 20, 10, 10, 14, G::RED);
  });
  // The right angle stays at (22, 22); the long side now points down and the short one left.
  EXPECT_TRUE(shot.Has(21, 22, G::RED));
  EXPECT_TRUE(shot.Has(21, 38, G::RED));
  EXPECT_TRUE(shot.Has(15, 22, G::RED));
  EXPECT_NEAR(shot.Count(G::RED), 20 * 8 / 2, 4);
}

TEST_P(DrawingTest, PushClipReplacesAndClipRectIntersects) {
  const ImagePtr green = ImageOfLetters({"G"});
  const Snapshot shot = Draw([&](Graphics& g) {
    g.PushClip(0, 0, 3, 3);
    g.FillRect(0, 0, 64, 64, G::RED);
    // Intersecting with the clip of 3 by 3 leaves column 2 of rows 1 and 2, the two green pixels.
    // This call also takes a place on the clip stack, which the second PopClip below removes.
    g.ClipRect(2, 1, 9, 9, true);
    g.DrawScaledImage(green, 0, 0, 64, 64, 0, 0, 1, 1);
    // Lies wholly outside the clip in force, so any blue at all shows that PushClip replaces
    // instead of intersecting.
    g.PushClip(4, 2, 2, 2);
    g.FillRect(0, 0, 64, 64, G::BLUE);
    g.PopClip();
    g.PopClip();
    // The two pops bring back the first clip, not an unclipped screen: of the nine rows asked for,
    // just the pixel at (0, 2) turns white.
    g.FillRect(0, 2, 1, 9, G::WHITE);
  });
  EXPECT_EQ(shot.Letters(0, 0, 7, 4), (Rows{"RRR....", "RRG....", "WRG.BB.", "....BB."}));
  EXPECT_EQ(shot.BoundsOfAllBut(G::BLACK), (BoxI{0, 0, 6, 4}));
}

TEST_P(DrawingTest, TheClipHoldsWhateverTheCurrentColour) {
  const Snapshot shot = Draw([&](Graphics& g) {
    // A colour of zero must neither tint the image nor disturb the clip: the right column of the
    // image still appears in its own colours.
    g.SetColor(0);
    g.SetClip(1, 0, 1, 2);
    g.DrawImage(corners_, 0, 0);
  });
  EXPECT_EQ(shot.Letters(0, 0, 2, 2), (Rows{".G", ".Y"}));
}

TEST_P(DrawingTest, FiguresClipAndMaskThroughTheStencil) {
  const ImagePtr figure = ImageOfLetters({"W W", " W "});
  const auto fillThroughFigure = [&](bool asMask) {
    return Draw([&](Graphics& g) {
      g.SetClip(0, 0, 4, 2);
      // The figure is drawn between Begin and End to mark the stencil, not to be seen: in the mask
      // case its own pixels stay black. With false passed as `asMask` the red fills the figure's
      // pixels, with true it fills the others inside the clip.
      g.SetFigureClipBegin(!asMask);
      g.SetFigureClipMode(!asMask);
      g.DrawImage(figure, 0, 0);
      g.SetFigureClipEnd();
      g.FillRect(0, 0, 64, 64, G::RED);
      g.ClearFigureClip();
      // Shows that the stencil is lifted while the ordinary clip stays. Pixel (3, 1) lies outside
      // the figure, so blue there needs the stencil gone, and the clip of 4 by 2 cuts the rest of
      // the rectangle away.
      g.FillRect(3, 1, 9, 9, G::BLUE);
    });
  };
  EXPECT_EQ(fillThroughFigure(false).Letters(0, 0, 5, 3), (Rows{"R.R..", ".R.B.", "....."}));
  EXPECT_EQ(fillThroughFigure(true).Letters(0, 0, 5, 3), (Rows{".R.R.", "R.RB.", "....."}));
}

TEST_P(DrawingTest, FlipsKeepTheImageInPlace) {
  const Snapshot shot = Draw([&](Graphics& g) {
    // Relies on the flip modes being consecutive from 0 to 5: each mode also gives the column of
    // its image, 3 · mode, so the six results stand side by side with a gap between them.
    for (int mode = G::FLIP_NONE; mode <= G::FLIP_ROTATE_RIGHT; ++mode) {
      g.SetFlipMode(mode);
      g.DrawImage(corners_, 3 * mode, 1);
    }
  });
  EXPECT_EQ(shot.Letters(0, 1, 17, 2), (Rows{"RG.GR.BY.YB.GY.BR", "BY.YB.RG.GR.RB.YG"}));
}

TEST_P(DrawingTest, AScaledFlipPivotsOnHalfTheSourceSize) {
  const Snapshot shot = Draw([&](Graphics& g) {
    g.SetFlipMode(G::FLIP_HORIZONTAL);
    // The mirror axis lies at 4 + 2 / 2 = 5, half the source width from the left edge, and not at
    // the middle of the scaled width. Columns 4 to 7 are therefore mirrored onto columns 2 to 5.
    g.DrawScaledImage(corners_, 4, 0, 4, 2, 0, 0, 2, 2);
  });
  EXPECT_EQ(shot.Letters(0, 0, 8, 2), (Rows{"..GGRR..", "..YYBB.."}));
}

TEST_P(DrawingTest, SourceRectanglesAndTheImageClipChooseTheTexels) {
  const ImagePtr strip = ImageOfLetters({"RGBY"});
  const ImagePtr dense = ImageOfLetters({"RRGG", "RRGG"});
  // Makes two texels across and two down count as one unit, so the image of 4 by 2 draws as "RG",
  // and the source rectangle at x = 1 below picks the G.
  dense->SetStandardResolution(2, 1);
  const Snapshot shot = Draw([&](Graphics& g) {
    g.DrawImage(strip, 0, 0, 1, 0, 2, 1);
    g.DrawImage(strip, 0, 1, 2, 0, 4, 1);  // what is left of the source is stretched
    g.DrawImage(dense, 0, 2);
    g.DrawImage(dense, 3, 2, 1, 0, 1, 1);
    g.DrawImage(nullptr, 0, 0);
    // NAN leaves a side without a limit. The clip applies to the image as placed, after the flip:
    // the mirrored strip "YBGR" loses its R, where a cut of the source would have taken the Y.
    g.PushImageClip(0, NAN, 3, NAN);
    g.DrawImage(strip, 0, 3);
    g.SetFlipMode(G::FLIP_HORIZONTAL);
    g.DrawImage(strip, 0, 4);
  });
  EXPECT_EQ(shot.Letters(0, 0, 5, 5), (Rows{"GB...", "BBYY.", "RG.G.", "RGB..", "YBG.."}));
}

TEST_P(DrawingTest, ImagesRepeatAndAreCutIntoSectors) {
  // The pair (1, 0) after the position is the offset into the tile, so the pattern begins with the
  // image's right column and wraps from there over 4 by 3 pixels.
  const Snapshot tiled = Draw([&](Graphics& g) { g.DrawImageRepeat(corners_, 1, 0, 1, 0, 4, 3); });
  EXPECT_EQ(tiled.Letters(0, 0, 6, 3), (Rows{".GRGR.", ".YBYB.", ".GRGR."}));

  const ImagePtr square = ImageOfLetters({"RRGG", "RRGG", "BBYY", "BBYY"});
  const auto sector = [&](float start, float arc) {
    return Draw([&](Graphics& g) { g.DrawImageArc(square, 0, 0, start, arc); }).Letters(1, 0, 3, 4);
  };
  EXPECT_EQ(sector(90, -90), (Rows{".GG", ".GG", "...", "..."}));
  EXPECT_EQ(sector(270, 180), (Rows{".GG", ".GG", ".YY", ".YY"}));
  EXPECT_EQ(sector(45, 360), (Rows{"RGG", "RGG", "BYY", "BYY"}));
  // A sweep this close to zero draws nothing, whereas the full 360 above gives the whole image
  // from any start angle, here 45.
  EXPECT_EQ(sector(0, 0.05f), Rows(4, "..."));
}

TEST_P(DrawingTest, ImagesInAnAtlasKeepTheirOwnPixelsAndAlpha) {
  const ImagePtr holed = ImageOfLetters({"W ", " W"});
  ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
  atlases.SetEnable(true);
  atlases.CreateImageAtlas(0, 32, 32, Image::Format::ARGB32, Image::Filter::Point);
  // The atlas manager is a singleton that outlives the test, so its atlas has to be disposed of
  // here.
  const ScopeExit dispose([&] { atlases.Dispose(); });
  ASSERT_EQ(corners_->SetImageAtlasId(0), Image::Result::Success);
  ASSERT_EQ(holed->SetImageAtlasId(0), Image::Result::Success);

  const Snapshot shot = Draw([&](Graphics& g) {
    g.DrawImage(corners_, 0, 0);
    // Overlaps the right column of the first image. The hole at (1, 1) lets the Y through, which
    // shows that alpha survives the move into the shared atlas, and no pixel takes a colour from
    // the neighbouring image.
    g.DrawImage(holed, 1, 0);
  });
  EXPECT_EQ(shot.Letters(0, 0, 4, 2), (Rows{"RW..", "BYW."}));
}

TEST_P(DrawingTest, ComposedImagesAreAssembledAndFlippedAsAWhole) {
  // One cell of 4 by 1, whose only piece puts the image's own top row at x = 1.
  const Bytes grid = {4, 1, 1, 1, 1, 0xFF, 0xFF, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1};
  // From here on source rectangles address the composed cell ".RG." instead of the stored 2 by 2
  // pixels. That is why a source x of 2 gives G and a source x of 4, past the cell, draws nothing.
  corners_->LoadOptimize(grid, {});
  const Snapshot shot = Draw([&](Graphics& g) {
    g.DrawImage(corners_, 0, 0);
    g.DrawImage(corners_, 0, 1, 2, 0, 2, 1);
    g.DrawImage(corners_, 0, 2, 4, 0, 4, 1);
    g.SetFlipMode(G::FLIP_HORIZONTAL);
    // The source ".RG" is mirrored as one rectangle into "GR." and placed at x = 1. Mirroring the
    // piece in its own place would keep the gap on the left.
    g.DrawImage(corners_, 1, 3, 0, 0, 3, 1);
  });
  EXPECT_EQ(shot.Letters(0, 0, 4, 4), (Rows{".RG.", "G...", "....", ".GR."}));
}

TEST_P(DrawingTest, AFrameTableDrawsOnlyTheRectanglesThatItLists) {
  // One frame (8, 0, 3, 1), whose only piece puts the image's own bottom row at x = 1.
  const Bytes frames = {0xFF, 1, 1, 8, 0, 3, 1, 0xFF, 0xFF, 0, 1, 0, 0, 0, 0, 0, 1, 0, 2, 0, 1};
  corners_->LoadOptimize(frames, {});
  const Snapshot shot = Draw([&](Graphics& g) {
    g.DrawImage(corners_, 0, 0, 8, 0, 3, 1);
    // Starts at the listed frame's corner but is narrower, so it matches no frame and draws
    // nothing, not even a part of it.
    g.DrawImage(corners_, 0, 1, 8, 0, 2, 1);
    g.DrawScaledImage(corners_, 0, 2, 6, 1, 8, 0, 3, 1);
  });
  EXPECT_EQ(shot.Letters(0, 0, 6, 3), (Rows{".BY...", "......", "..BBYY"}));
}

// Applies a formula of the source and destination bytes to each channel.
int Mixed(int source, int destination, const std::function<double(int, int)>& formula) {
  const auto channel = [&](int shift) {
    // The shift binds tighter than the mask, and the mask drops the sign bits that a colour with
    // high alpha drags in. Results are rounded but not limited here: adding 0xC8 and 0x50 at full
    // shares passes 280 on to GetColorOfRGB.
    return RoundHalfEven(formula(source >> shift & 0xFF, destination >> shift & 0xFF));
  };
  return G::GetColorOfRGB(channel(16), channel(8), channel(0));
}

TEST_P(DrawingTest, RenderModesFollowTheirFormulas) {
  constexpr int kSource = 0xFFC86420;
  constexpr int kGround = 0xFF50A0F0;
  const ImagePtr image = ImageOfColors(1, {kSource});
  const struct {
    int op, src, dst;
    // Mostly the shares are `src` and `dst` themselves, negative for the source under OP_SUB. Two
    // rows differ: adding 128 and 128 counts the ground as 127, and subtracting with 55 and 200
    // keeps the whole ground. For 64 and 191 red becomes (200 · 64 + 80 · 191) / 255, rounded to
    // 110.
    double sourceShare, groundShare;  // out of 255
  } cases[] = {
      {G::OP_REPL, 255, 0, 255, 0},     {G::OP_REPL, 128, 0, 128, 0},
      {G::OP_ADD, 255, 0, 255, 0},      {G::OP_ADD, 64, 191, 64, 191},
      {G::OP_ADD, 128, 128, 128, 127},  {G::OP_ADD, 255, 255, 255, 255},
      {G::OP_ADD, 153, 77, 153, 77},    {G::OP_ADD, 0, 200, 0, 200},
      {G::OP_ADD, 0, 255, 0, 255},      {G::OP_SUB, 100, 255, -100, 255},
      {G::OP_SUB, 100, 100, -100, 100}, {G::OP_SUB, 55, 200, -55, 255},
  };
  for (const auto& mode : cases) {
    SCOPED_TRACE(testing::Message() << mode.op << ", " << mode.src << ", " << mode.dst);
    const auto paint = [&](Graphics& g) {
      g.SetRenderMode(mode.op, mode.src, mode.dst);
      g.FillRect(0, 0, 1, 1, kSource);
      g.DrawImage(image, 1, 0);
    };
    const Snapshot shot = Draw(paint, kGround);
    const int expected = Mixed(kSource, kGround, [&](int source, int ground) {
      return (source * mode.sourceShare + ground * mode.groundShare) / 255;
    });
    EXPECT_TRUE(shot.Has(0, 0, expected));
    EXPECT_TRUE(shot.Has(1, 0, expected));
  }
}

TEST_P(DrawingTest, BlendModesRecolourTheSource) {
  constexpr int kSource = 0xFFC86430;
  constexpr int kBlend = 0x8020FF80;
  constexpr double kShare = 0x80 / 255.0;
  const ImagePtr image = ImageOfColors(1, {kSource});
  const Snapshot shot = Draw([&](Graphics& g) {
    for (int mode = G::BLEND_NONE; mode <= G::BLEND_GRAYSCALE; ++mode) {
      g.SetBlendMode(mode, kBlend);
      g.FillRect(mode, 0, 1, 1, kSource);
      g.DrawImage(image, mode, 1);
    }
  });
  // Pulls each channel towards the blend colour by its alpha: red goes from 200 towards 32 by 128
  // / 255, to about 116. The next formula multiplies the two instead and then scales by the alpha,
  // which gives about 13.
  const int pulled = Mixed(kSource, kBlend, [](int s, int b) { return s + (b - s) * kShare; });
  const int lit = Mixed(kSource, kBlend, [](int s, int b) { return s * b / 255.0 * kShare; });
  for (const int row : {0, 1}) {
    EXPECT_TRUE(shot.Has(G::BLEND_NONE, row, kSource));
    EXPECT_TRUE(shot.Has(G::BLEND_COLOR, row, pulled));
    EXPECT_TRUE(shot.Has(G::BLEND_LIGHT, row, lit));
  }
  // The grey is the plain mean, (200 + 100 + 48) / 3 = 116, copied into all three channels by the
  // factor. It is checked for the image row; nothing is asserted about the rectangle in this mode.
  EXPECT_TRUE(shot.Has(G::BLEND_GRAYSCALE, 1, 0x010101 * ((0xC8 + 0x64 + 0x30) / 3)));
}

TEST_P(DrawingTest, LaterDrawsCoverEarlierOnesAcrossMaterials) {
  // One opaque, one half transparent and one empty texel, so a single image needs both kinds of
  // drawing. If batches were ordered by material alone, the veil could end up above the blue or
  // yellow drawn after it.
  const ImagePtr veil = ImageOfColors(3, {G::LIME, static_cast<int>(0x80FFFFFF), 0});
  const ImagePtr holed = ImageOfLetters({"B B"});
  const Snapshot shot = Draw([&](Graphics& g) {
    g.FillRect(0, 0, 3, 3, G::RED);
    g.DrawImage(veil, 0, 0);
    g.DrawImage(veil, 0, 1);
    g.DrawImage(holed, 0, 1);
    g.DrawImage(veil, 0, 2);
    g.FillRect(0, 2, 3, 1, G::YELLOW);
  });
  EXPECT_EQ(shot.Letters(0, 0, 3, 3), (Rows{"G?R", "B?B", "YYY"}));
  EXPECT_TRUE(shot.Has(1, 0, 0xFF8080));
  EXPECT_TRUE(shot.Has(1, 1, 0xFF8080));
}

TEST_P(DrawingTest, PolygonsInterpolateColoursAndRejectStrayIndices) {
  const float quad[] = {0, 0, 0, 51, 0, 0, 51, 4, 0, 0, 4, 0};
  const int colors[] = {G::RED, G::BLUE, G::BLUE, G::RED};
  const Snapshot shot = Draw([&](Graphics& g) {
    g.DrawPolygons(nullptr, quad, {}, colors, std::array{0, 1, 2, 0, 2, 3});
    // The quad has vertices 0 to 3, so index 4 must throw. The exception is caught inside the
    // painter, so the frame is still finished and the first quad can be checked.
    EXPECT_THROW(g.DrawPolygons(nullptr, quad, {}, {}, std::array{0, 1, 4}),
                 IndexOutOfRangeException);
  });
  // The centre of pixel 25 is 25.5, exactly half of the width of 51, so red and blue each come to
  // half. The point holds whichever of the two triangles covers it.
  EXPECT_TRUE(shot.Has(25, 2, 0x800080));
}

// A picture with opaque and translucent pixels is drawn in a pass for each kind, each cut to where
// its own pixels lie: what is drawn stays the same, under a fading tint and a flip too.
TEST_P(DrawingTest, OpaqueAndTranslucentPassesFillOnlyAroundTheirOwnPixels) {
  constexpr int kSide = 64;
  constexpr int kBlock = 8;
  constexpr int kHaze = static_cast<int>(0x80FFFFFFu);  // white at half alpha
  std::vector<int> argb(kSide * kSide, 0);
  const auto paintBlock = [&](int left, int top, int color) {
    for (int y = top; y < top + kBlock; ++y) {
      for (int x = left; x < left + kBlock; ++x) argb[y * kSide + x] = color;
    }
  };
  paintBlock(4, 4, G::RED);
  paintBlock(48, 48, kHaze);
  const ImagePtr picture = ImageOfColors(kSide, argb);
  // The pixel counts below mean something just for a picture that is classed as having both opaque
  // and translucent parts.
  ASSERT_EQ(picture->GetAlphaType(), Image::ALPHATYPE_OPATRANS);

  const struct {
    const char* name;
    int flip;
    int fade;  // of 255, 0 for none
    Vec2i solidAt, hazeAt;
    int solid, haze;
  } cases[] = {
      {"plain", G::FLIP_NONE, 0, {6, 6}, {50, 50}, G::RED, 0x808080},
      {"fading", G::FLIP_NONE, 128, {6, 6}, {50, 50}, 0x800000, 0x404040},
      {"mirrored", G::FLIP_HORIZONTAL, 0, {57, 6}, {13, 50}, G::RED, 0x808080},
  };
  constexpr int64_t kWholeQuad = int64_t{kSide} * kSide;
  // Each block and a texel around it; uncut, the two passes would fill the quad twice. Under a
  // fading tint the translucent pass draws every pixel, and the quad is not cut.
  constexpr int64_t kCutPasses = 2 * (kBlock + 2) * (kBlock + 2);
  for (const auto& drawn : cases) {
    SCOPED_TRACE(drawn.name);
    // Taking the counts here throws away those of earlier draws, so the later call reports this
    // case alone.
    platform::GetGpu().TakeFilledPixels();
    const Snapshot shot = Draw([&](Graphics& g) {
      if (drawn.fade > 0) g.SetRenderMode(G::OP_ADD, drawn.fade, RenderMode::FULL - drawn.fade);
      g.SetFlipMode(drawn.flip);
      g.DrawImage(picture, 0, 0);
    });
    EXPECT_TRUE(shot.Has(drawn.solidAt.x, drawn.solidAt.y, drawn.solid, 3));
    EXPECT_TRUE(shot.Has(drawn.hazeAt.x, drawn.hazeAt.y, drawn.haze, 3));
    // Everything outside the two blocks of 64 pixels must stay black, 4096 - 128 = 3968 pixels, so
    // a cut in the wrong place or a stray edge shows up.
    EXPECT_EQ(shot.Count(G::BLACK), kWholeQuad - 2 * kBlock * kBlock);

    // Drawn straight to the screen, the picture goes as one texture in one pass.
    if (drawn.fade > 0 || GetParam() == Route::Immediate) continue;
    int64_t drawnPixels = 0;
    for (const platform::TargetFill& fill : platform::GetGpu().TakeFilledPixels()) {
      // Counts the target that the picture itself was drawn into: the screen when batched, the
      // offscreen target otherwise. The later drawing of that target onto the screen is thereby
      // left out, as are clears and copies on the next line.
      const bool drawnInto = fill.isScreen == (GetParam() != Route::Offscreen);
      if (drawnInto) drawnPixels += fill.pixels - fill.cleared - fill.copied;
    }
    EXPECT_EQ(drawnPixels, kCutPasses);
  }
}

}  // namespace
}  // namespace fw::test
