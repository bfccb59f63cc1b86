// How strings reach the screen. Their layout and markup are tested with the media.

#include "framework/graphics/graphics_hooks.h"
#include "framework/media/image.h"
#include "platform/text/glyphs.h"
#include "tests/support/screen_fixture.h"

namespace fw::test {
namespace {

using G = Graphics;
using LabelsTest = ScreenTest;

TEST_F(LabelsTest, BatchedTextLandsAboveLaterShapesAndKeepsItsClip) {
  const auto paint = [](Graphics& g) {
    // The font is large enough for the square to fill the clip of 10 by 10, so the visible bounds
    // are those of the clip and not of the glyph.
    g.PushFont(40);
    g.PushClip(15, 15, 10, 10);
    g.DrawString("■", 0, 0, G::ANCHOR_DEFAULT, G::WHITE);
    g.PopClip();
    // Comes after the clip is popped and covers the whole screen. Batched, the text must still lie
    // on top with the clip it was drawn under; drawn immediately, the later rectangle hides it and
    // no white is left.
    g.FillRect(0, 0, 64, 64, G::BLUE);
  };
  EXPECT_EQ(BatchedFrame(paint).BoundsOfAllBut(G::BLUE), (BoxI{15, 15, 10, 10}));
  EXPECT_EQ(Frame(paint).Count(G::WHITE), 0);
}

TEST_F(LabelsTest, OutlinesSurroundATextAndShadowsFallToItsLowerRight) {
  const String text = "■■";
  const auto boundsOf = [this](const Painter& paint) {
    const auto inWhite = [&](Graphics& g) {
      g.SetColor(G::WHITE);
      paint(g);
    };
    return Frame(inWhite).BoundsOfAllBut(G::BLACK);
  };
  const BoxI plain = boundsOf([&](G& g) { g.DrawString(text, 8, 8); });
  // Each of the two squares must be wider than 6 pixels, or the box of 12 below would not force
  // the text to shrink.
  ASSERT_GT(plain.width, 12);
  const BoxI outlined = {plain.x - 1, plain.y - 1, plain.width + 2, plain.height + 2};
  const BoxI shadowed = {plain.x, plain.y, plain.width + 1, plain.height + 1};

  EXPECT_EQ(boundsOf([&](G& g) { g.DrawStringBold(text, 8, 8, G::WHITE); }), outlined);
  EXPECT_EQ(boundsOf([&](G& g) { g.DrawStringBold2(text, 8, 8, G::WHITE); }), outlined);
  EXPECT_EQ(boundsOf([&](G& g) { g.DrawTextBold(text, 8, 8, 40, G::WHITE); }), outlined);
  EXPECT_EQ(boundsOf([&](G& g) { g.DrawStringShadow(text, 8, 8, G::WHITE); }), shadowed);
  EXPECT_EQ(boundsOf([&](G& g) { g.DrawStringShadow2(text, 8, 8, G::WHITE); }), shadowed);
  EXPECT_EQ(boundsOf([&](G& g) { g.DrawTextShadow(text, 8, 8, 40, G::WHITE); }), shadowed);

  // A box that is too narrow shrinks the text instead of cutting or wrapping it.
  const BoxI boxed = boundsOf([&](G& g) { g.DrawText(text, 8, 8, 12); });
  EXPECT_LE(boxed.width, 12);
  // Two squares side by side in 12 pixels are at most about 6 high. Text that was cut or wrapped
  // would stay taller than that.
  EXPECT_LE(boxed.height, 6);
}

TEST_F(LabelsTest, AnUnchangedStringRasterisesNothingAtAnyOrigin) {
  const auto drawAt = [this](float origin) {
    return Frame([&](Graphics& g) {
      g.Scale(300);
      g.SetOrigin(origin, origin);
      g.DrawStringBold("店", 0, 0, G::RED);
    });
  };
  // Fills the glyph cache and proves that the string is really drawn; without it an unchanged
  // count could mean that nothing was drawn at all.
  EXPECT_GT(drawAt(0).Count(G::RED), 0);
  const int64_t rasterised = platform::RasterisedGlyphCount();
  for (float origin = 0.1f; origin < 2; origin += 0.1f) drawAt(origin);
  EXPECT_EQ(platform::RasterisedGlyphCount(), rasterised);
}

TEST_F(LabelsTest, FontTexturesAreMadeOnceAndExpire) {
  std::vector<ImagePtr> made;
  GraphicsHooks::GetInstance().makeFontTexture = [&](const FontTextureRequest& request) {
    return made.emplace_back(ImageOfColors(2, {request.color, request.color}));
  };
  // The hook holds `made` by reference. Being declared later, this guard runs first on leaving the
  // test and resets the hooks while the vector still exists.
  const ScopeExit restore([] { GraphicsHooks::GetInstance() = {}; });
  const Snapshot shot = Frame([](Graphics& g) {
    g.PushFontTexture(true);
    g.DrawString("a", 0, 0, G::ANCHOR_DEFAULT, G::RED);
    g.DrawString("a", 3, 0, G::ANCHOR_DEFAULT, G::RED);
  });
  EXPECT_EQ(shot.Letters(0, 0, 6, 1).front(), "RR.RR.");
  ASSERT_EQ(made.size(), 1u);
  // The check comes before each call, so the texture has to survive 41 idle calls and be gone
  // after the 42nd.
  for (int idleFrames = 0; idleFrames <= 41; ++idleFrames) {
    ASSERT_FALSE(made[0]->IsDisposed());
    Graphics::RemoveExpiredFontTextures();
  }
  EXPECT_TRUE(made[0]->IsDisposed());
}

}  // namespace
}  // namespace fw::test
