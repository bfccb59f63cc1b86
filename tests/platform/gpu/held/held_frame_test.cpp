#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/gpu/gl/gl_gpu.h"
#include "platform/gpu/gpu.h"

namespace platform {
namespace {

constexpr int kSize = 16;
constexpr int kTargetSize = 8;
constexpr Color kBlack = {0, 0, 0, 1};
constexpr Color kRed = {1, 0, 0, 1};
constexpr Color kBlue = {0, 0, 1, 1};
constexpr std::array<uint32_t, 6> kQuad = {0, 1, 2, 0, 2, 3};
constexpr RenderState kOpaque = {.blending = Blending::Off, .depthTest = false};
constexpr RenderState kTextured = {
    .colorSource = ColorSource::Texture, .blending = Blending::Off, .depthTest = false};

// A frame as the game draws one: a render target made anew, then the screen cleared and the
// target's picture laid over a coloured square.
class HeldFrameTest : public testing::Test {
 protected:
  HeldFrameTest()
      : gpu_(MakeHeadlessGlGpu(kSize, kSize)),
        target_(gpu_->CreateRenderTarget(kTargetSize, kTargetSize)) {}

  struct Frame {
    Color targetColor = kRed;
    float squareLeft = 0;
  };

  // Draws and ends the frame; true when it was shown.
  bool Draw(const Frame& frame) {
    DrawOnly(frame);
    return gpu_->FinishFrame();
  }

  void DrawOnly(const Frame& frame) {
    gpu_->BindTarget(target_);
    gpu_->Clear({.color = kBlack, .depth = true, .stencil = true});
    Square(0, kTargetSize, frame.targetColor, nullptr);
    gpu_->BindTarget(nullptr);
    gpu_->Clear({.color = kBlack, .depth = true, .stencil = true});
    Square(frame.squareLeft, 4, kBlue, nullptr);
    Square(kSize - kTargetSize, kTargetSize, {}, target_.get());
  }

  // A square from (left, 0), y upward; textured squares show the whole texture.
  void Square(float left, float size, const Color& color, const Texture* texture,
              FillLabel label = kNoFillLabel) {
    const std::array<Vertex, 4> corners = {{{left, 0, 0, 0, 0, color},
                                            {left + size, 0, 0, 1, 0, color},
                                            {left + size, size, 0, 1, 1, color},
                                            {left, size, 0, 0, 1, color}}};
    gpu_->Draw({.vertices = corners,
                .indices = kQuad,
                .texture = texture,
                .state = texture ? kTextured : kOpaque,
                .fillLabel = label});
  }

  // Draws a frame into `target` at shift 0 and again at shift 1, the screen left black; what the
  // first frame filled is taken, so that the fill counts tell what the second one drew again.
  void DrawShiftedTwice(const TexturePtr& target, const std::function<void(int)>& drawInTarget) {
    for (const int shift : {0, 1}) {
      gpu_->BindTarget(target);
      gpu_->Clear({.color = kBlack, .depth = true, .stencil = true});
      drawInTarget(shift);
      gpu_->BindTarget(nullptr);
      gpu_->Clear({.color = kBlack});
      gpu_->FinishFrame();
      if (shift == 0) gpu_->TakeFilledPixels();
    }
  }

  // An upright rectangle over `area` that shows the whole of `texture`, if any.
  void Rectangle(const PixelRect& area, const Color& color, const Texture* texture,
                 const RenderState& state) {
    const auto left = static_cast<float>(area.x);
    const auto bottom = static_cast<float>(area.y);
    const auto right = static_cast<float>(area.x + area.width);
    const auto top = static_cast<float>(area.y + area.height);
    const std::array<Vertex, 4> corners = {{{left, bottom, 0, 0, 0, color},
                                            {right, bottom, 0, 1, 0, color},
                                            {right, top, 0, 1, 1, color},
                                            {left, top, 0, 0, 1, color}}};
    gpu_->Draw({.vertices = corners, .indices = kQuad, .texture = texture, .state = state});
  }

  // Draws frames at shifts that come round every `shifts` frames, each in part after the one
  // before, and checks that it fills less than, and shows what, the same frame drawn whole after
  // a frame at another shift between, so that it is drawn again and not kept.
  void ExpectFramesInPartToShowWholeFrames(const TexturePtr& target, int side, int frames,
                                           int shifts, const std::function<void(int)>& drawFrame) {
    const int otherShift = shifts;
    const auto targetPixels = [&] {
      gpu_->BindTarget(target);
      return gpu_->ReadPixels({0, 0, side, side});
    };
    gpu_->ForgetDrawnFrames();
    drawFrame(0);
    for (int frame = 1; frame <= frames; ++frame) {
      const int shift = frame % shifts;
      gpu_->TakeFilledPixels();
      drawFrame(shift);
      const int64_t filledInPart = TargetPixelsFilled();
      const std::vector<uint8_t> inPart = targetPixels();
      gpu_->ForgetDrawnFrames();
      drawFrame(otherShift);
      gpu_->ForgetDrawnFrames();
      drawFrame(shift);
      ASSERT_LT(filledInPart, TargetPixelsFilled()) << "drawn in part, frame " << frame;
      ASSERT_TRUE(targetPixels() == inPart) << "frame " << frame;
    }
  }

  // A square picture whose texels tell their column in red and their row in green, `step` apart.
  TexturePtr GridPicture(int texels, int step, uint8_t blue) {
    std::vector<uint8_t> rgba;
    for (int row = 0; row < texels; ++row) {
      for (int column = 0; column < texels; ++column) {
        const std::array<uint8_t, 4> texel = {uint8_t(column * step), uint8_t(row * step), blue,
                                              255};
        rgba.insert(rgba.end(), texel.begin(), texel.end());
      }
    }
    TexturePtr picture = gpu_->CreateTexture(texels, texels);
    picture->Upload(rgba);
    return picture;
  }

  int64_t PixelsFilled() {
    int64_t pixels = 0;
    for (const TargetFill& fill : gpu_->TakeFilledPixels()) pixels += fill.pixels;
    return pixels;
  }

  // What the frames since the last call filled in targets other than the screen.
  int64_t TargetPixelsFilled() {
    int64_t pixels = 0;
    for (const TargetFill& fill : gpu_->TakeFilledPixels()) {
      if (!fill.isScreen) pixels += fill.pixels;
    }
    return pixels;
  }

  Color At(int x, int y) {
    const std::vector<uint8_t> rgba = gpu_->ReadPixels({x, y, 1, 1});
    const auto channel = [&](int i) { return rgba[i] / 255.0f; };
    return {channel(0), channel(1), channel(2), channel(3)};
  }

  std::unique_ptr<Gpu> gpu_;
  TexturePtr target_;
};

TEST_F(HeldFrameTest, AFrameThatRepeatsTheLastIsNeitherDrawnNorShown) {
  EXPECT_TRUE(Draw({}));
  PixelsFilled();
  EXPECT_FALSE(Draw({}));
  EXPECT_EQ(PixelsFilled(), 0);

  // A change anywhere shows: on the screen, in the target, or in a texture that is drawn.
  EXPECT_TRUE(Draw({.squareLeft = 1}));
  EXPECT_TRUE(Draw({.targetColor = kBlue, .squareLeft = 1}));
  EXPECT_FALSE(Draw({.targetColor = kBlue, .squareLeft = 1}));
  const std::vector<uint8_t> green = {0, 255, 0, 255};
  const TexturePtr picture = gpu_->CreateTexture(1, 1);
  const auto drawPicture = [&] {
    gpu_->Clear({.color = kBlack});
    Square(0, kSize, {}, picture.get());
    return gpu_->FinishFrame();
  };
  picture->Upload(green);
  EXPECT_TRUE(drawPicture());
  EXPECT_FALSE(drawPicture());
  picture->Upload(green);
  EXPECT_TRUE(drawPicture());
}

TEST_F(HeldFrameTest, AFrameAfterDroppedOnesDrawsAsIfNoneHadBeenDropped) {
  Draw({});
  Draw({});
  // The target keeps what it showed, and the screen is drawn again in whole.
  DrawOnly({.squareLeft = 2});
  EXPECT_EQ(At(kSize - 1, 0), kRed);
  EXPECT_EQ(At(2, 0), kBlue);
  EXPECT_EQ(At(0, 0), kBlack);
  EXPECT_TRUE(gpu_->FinishFrame());
}

TEST_F(HeldFrameTest, ATargetDrawnAsItWasIsLeftOutOfADrawnFrame) {
  Draw({});
  PixelsFilled();
  EXPECT_TRUE(Draw({.squareLeft = 1}));
  const std::vector<TargetFill> fills = gpu_->TakeFilledPixels();
  ASSERT_FALSE(fills.empty());
  for (const TargetFill& fill : fills)
    EXPECT_TRUE(fill.isScreen) << fill.width << "x" << fill.height;
  EXPECT_EQ(At(kSize - 1, 0), kRed);
}

// A square moves over the target's background: only the pixels around both its places are drawn
// again, and the target shows the square where it now is. Each draw's label counts what was drawn
// of it again.
TEST_F(HeldFrameTest, ATargetChangedInPartIsDrawnAgainOnlyThere) {
  constexpr float kSquare = 2;
  constexpr FillLabel kBackground = 7;
  constexpr FillLabel kMoving = 3;
  const auto drawFrame = [&](float left) {
    gpu_->BindTarget(target_);
    gpu_->Clear({.color = kBlack, .depth = true, .stencil = true});
    Square(0, kTargetSize, kBlue, nullptr, kBackground);
    Square(left, kSquare, kRed, nullptr, kMoving);
    gpu_->BindTarget(nullptr);
    gpu_->Clear({.color = kBlack});
    Square(0, kTargetSize, {}, target_.get());
    gpu_->FinishFrame();
  };
  drawFrame(0);
  gpu_->TakeFilledPixels();
  drawFrame(4);
  const std::vector<TargetFill> fills = gpu_->TakeFilledPixels();
  const auto target = std::ranges::find(fills, false, &TargetFill::isScreen);
  ASSERT_NE(target, fills.end());
  EXPECT_GT(target->pixels, 0);
  EXPECT_LT(target->pixels, kTargetSize * kTargetSize);
  // The square is drawn whole, and of the background only what lies around both its places.
  ASSERT_EQ(target->labelled.size(), 2);
  const LabelledFill& moving = target->labelled[0];
  const LabelledFill& background = target->labelled[1];
  EXPECT_EQ(moving.label, kMoving);
  EXPECT_EQ(moving.pixels, kSquare * kSquare);
  EXPECT_EQ(background.label, kBackground);
  EXPECT_EQ(background.pixels, target->pixels - target->cleared - moving.pixels);
  EXPECT_LT(background.pixels, kTargetSize * kTargetSize / 2);
  EXPECT_EQ(At(4, 0), kRed);
  EXPECT_EQ(At(1, 1), kBlue);
  EXPECT_EQ(At(kTargetSize - 1, kTargetSize - 1), kBlue);
}

// A square moves under an opaque picture that is drawn after it and stays as it was: the frame
// shows nothing new, and nothing of the target is drawn again. Beside the picture it is.
TEST_F(HeldFrameTest, WorkThatChangesUnderAnOpaquePictureDrawnAfterItIsNotDrawnAgain) {
  constexpr float kSquare = 2;
  constexpr float kCoverWidth = 4;
  constexpr Color kGreen = {0, 1, 0, 1};
  const TexturePtr picture = gpu_->CreateTexture(1, 1);
  picture->Upload(std::vector<uint8_t>{0, 255, 0, 255});
  const auto drawFrame = [&](float left) {
    gpu_->BindTarget(target_);
    gpu_->Clear({.color = kBlack, .depth = true, .stencil = true});
    Square(left, kSquare, kRed, nullptr);
    const GuiQuad cover = {.right = kCoverWidth, .bottom = kTargetSize};
    gpu_->DrawGui(*picture, std::span(&cover, 1), /*alphaBlend=*/true);
    gpu_->BindTarget(nullptr);
    gpu_->Clear({.color = kBlack});
    Square(kSize - kTargetSize, kTargetSize, {}, target_.get());
    gpu_->FinishFrame();
  };
  drawFrame(0);
  gpu_->TakeFilledPixels();
  drawFrame(1);
  EXPECT_EQ(TargetPixelsFilled(), 0);
  EXPECT_EQ(At(kSize - kTargetSize + 1, 0), kGreen);
  drawFrame(kCoverWidth + 1);
  EXPECT_GT(TargetPixelsFilled(), 0);
  EXPECT_EQ(At(kSize - kTargetSize + kCoverWidth + 1, 0), kRed);
  EXPECT_EQ(At(kSize - kTargetSize + 1, 0), kGreen);
}

// A picture made and filled in the middle of a frame leaves the work held before it held, so the
// target is still drawn again only in part; a picture that held work samples gives that work its
// old pixels.
TEST_F(HeldFrameTest, AnUploadHandsOverOnlyTheWorkThatUsesItsTexture) {
  constexpr float kSquare = 2;
  const std::vector<uint8_t> yellow = {255, 255, 0, 255};
  const std::vector<uint8_t> green = {0, 255, 0, 255};
  const auto drawFrame = [&](float left) {
    gpu_->BindTarget(target_);
    gpu_->Clear({.color = kBlack, .depth = true, .stencil = true});
    Square(0, kTargetSize, kBlue, nullptr);
    Square(left, kSquare, kRed, nullptr);
    const TexturePtr made = gpu_->CreateTexture(1, 1);
    made->Upload(yellow);
    Square(kTargetSize - 1, 1, {}, made.get());
    gpu_->BindTarget(nullptr);
    gpu_->Clear({.color = kBlack});
    Square(0, kTargetSize, {}, target_.get());
  };
  drawFrame(0);
  gpu_->FinishFrame();
  gpu_->TakeFilledPixels();
  drawFrame(4);
  gpu_->FinishFrame();
  const int64_t targetPixels = TargetPixelsFilled();
  EXPECT_GT(targetPixels, 0);
  EXPECT_LT(targetPixels, kTargetSize * kTargetSize);
  EXPECT_EQ(At(4, 0), kRed);
  EXPECT_EQ(At(kTargetSize - 1, 0), (Color{1, 1, 0, 1}));

  const TexturePtr picture = gpu_->CreateTexture(1, 1);
  picture->Upload(yellow);
  gpu_->Clear({.color = kBlack});
  Square(0, 1, {}, picture.get());
  picture->Upload(green);
  Square(1, 1, {}, picture.get());
  EXPECT_EQ(At(0, 0), (Color{1, 1, 0, 1}));
  EXPECT_EQ(At(1, 0), (Color{0, 1, 0, 1}));
  EXPECT_TRUE(gpu_->FinishFrame());
}

// Two sprites far apart move, so the target is drawn again in two areas, each piece of work in
// both before the next. Each area keeps its own depth clear that waits for a draw that tests it,
// and its own clip rectangle, and a label drawn last lies over what was drawn before it in its
// area, so the pixels come out as a frame drawn whole leaves them.
TEST_F(HeldFrameTest, AreasRedrawnSideBySideKeepTheirOwnClearsAndClips) {
  constexpr int kWide = 32;
  constexpr int kSprite = 4;
  constexpr float kNear = -1000;
  constexpr float kFar = 1000;
  constexpr Color kGreen = {0, 1, 0, 1};
  constexpr RenderState kDepthWriting = {.blending = Blending::Off, .depthWrite = true};
  constexpr RenderState kClip = {
      .blending = Blending::Off, .stencil = Stencil::WriteOne, .depthTest = false};
  constexpr RenderState kClipped = {
      .blending = Blending::Off, .stencil = Stencil::TestNonZero, .depthTest = false};
  const TexturePtr target = gpu_->CreateRenderTarget(kWide, kWide);
  const TexturePtr label = gpu_->CreateTexture(1, 1);
  label->Upload(std::vector<uint8_t>{255, 255, 0, 255});
  // Measured from the target's top: over the upper right of the first sprite.
  const GuiQuad overFirstSprite = {.left = 5, .top = kWide - 6, .right = 7, .bottom = kWide - 4};
  const auto quad = [&](const PixelRect& area, float z, const Color& color,
                        const RenderState& state) {
    const auto left = static_cast<float>(area.x);
    const auto bottom = static_cast<float>(area.y);
    const auto right = static_cast<float>(area.x + area.width);
    const auto top = static_cast<float>(area.y + area.height);
    const std::array<Vertex, 4> corners = {{{left, bottom, z, 0, 0, color},
                                            {right, bottom, z, 0, 0, color},
                                            {right, top, z, 0, 0, color},
                                            {left, top, z, 0, 0, color}}};
    gpu_->Draw({.vertices = corners, .indices = kQuad, .state = state});
  };
  DrawShiftedTwice(target, [&](int shift) {
    // A near backdrop, whose depth the next layer's clear takes away again: the far sprites pass
    // only where that clear reached the buffer.
    quad({0, 0, kWide, kWide}, kNear, kRed, kDepthWriting);
    gpu_->Clear({.depth = true});
    quad({2 + shift, 2, kSprite, kSprite}, kFar, kGreen, kDepthWriting);
    quad({24 + shift, 24, kSprite, kSprite}, kFar, kGreen, kDepthWriting);
    // A band across the middle, which takes in half of each sprite.
    quad({0, 4, kWide, 22}, 0, kBlack, kClip);
    quad({0, 0, kWide, kWide}, 0, kBlue, kClipped);
    gpu_->DrawGui(*label, {&overFirstSprite, 1}, /*alphaBlend=*/false, {1, 1, 1, 1});
  });
  const int64_t targetPixels = TargetPixelsFilled();
  EXPECT_LT(targetPixels, kWide * kWide) << "drawn in part";

  gpu_->BindTarget(target);
  struct Case {
    int x = 0;
    int y = 0;
    Color color;
  };
  const Case cases[] = {
      {4, 2, kGreen}, {4, 5, kBlue}, {26, 27, kGreen}, {26, 24, kBlue},      {2, 2, kRed},
      {24, 27, kRed}, {12, 1, kRed}, {12, 12, kBlue},  {6, 5, {1, 1, 0, 1}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(At(test.x, test.y), test.color) << test.x << ", " << test.y;
  }
}

// A picture at its own size lies across two areas that are drawn again, and is cut to each where
// it meets it, as is a label of the GUI over it: every pixel shows the texel that a frame drawn
// whole shows there. The picture is added to the black beneath, so that where it was drawn again
// beyond an area it would show twice as bright.
TEST_F(HeldFrameTest, APictureCutToEachRedrawAreaShowsTheTexelsOfAWholeFrame) {
  constexpr int kWide = 32;
  constexpr int kTexels = 16;
  constexpr PixelRect kPicture = {3, 5, kTexels, kTexels};
  // From the target's top; it shows the picture's upper left quarter at its own size.
  constexpr GuiQuad kLabel = {
      .left = 14, .top = 8, .right = 22, .bottom = 16, .vTop = 1, .uRight = 0.5f, .vBottom = 0.5f};
  constexpr PixelRect kLabelPixels = {14, kWide - 16, 8, 8};
  // In two tiles of damage, diagonally apart, so that they are drawn again as two areas.
  constexpr std::array<PixelRect, 2> kSprites = {{{4, 6, 2, 2}, {17, 17, 2, 2}}};
  const TexturePtr target = gpu_->CreateRenderTarget(kWide, kWide);
  constexpr RenderState kAdded = {
      .colorSource = ColorSource::Texture, .blending = Blending::Add, .depthTest = false};
  constexpr int kStep = 8;
  const TexturePtr picture = GridPicture(kTexels, kStep, /*blue=*/255);
  const auto texelColor = [](int column, int row) {
    return Color{column * kStep / 255.0f, row * kStep / 255.0f, 1, 1};
  };
  const auto rectangle = [&](const PixelRect& area, float u1, const Color& color,
                             const Texture* texture, const RenderState& state) {
    const auto left = static_cast<float>(area.x);
    const auto bottom = static_cast<float>(area.y);
    const auto right = static_cast<float>(area.x + area.width);
    const auto top = static_cast<float>(area.y + area.height);
    const std::array<Vertex, 4> corners = {{{left, bottom, 0, 0, 0, color},
                                            {right, bottom, 0, u1, 0, color},
                                            {right, top, 0, u1, 1, color},
                                            {left, top, 0, 0, 1, color}}};
    gpu_->Draw({.vertices = corners, .indices = kQuad, .texture = texture, .state = state});
  };
  DrawShiftedTwice(target, [&](int shift) {
    rectangle(kPicture, 1, {}, picture.get(), kAdded);
    gpu_->DrawGui(*picture, {&kLabel, 1}, /*alphaBlend=*/false, {1, 1, 1, 1});
    for (const PixelRect& sprite : kSprites) {
      rectangle({sprite.x + shift, sprite.y, sprite.width, sprite.height}, 0, kRed, nullptr,
                kOpaque);
    }
  });
  EXPECT_LT(TargetPixelsFilled(), kWide * kWide) << "drawn in part";

  gpu_->BindTarget(target);
  const auto inside = [](const PixelRect& area, int x, int y) {
    return x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
  };
  for (int x = kPicture.x; x < kPicture.x + kPicture.width; ++x) {
    for (int y = kPicture.y; y < kPicture.y + kPicture.height; ++y) {
      Color expected = texelColor(x - kPicture.x, y - kPicture.y);
      if (inside(kLabelPixels, x, y)) {
        expected = texelColor(x - kLabelPixels.x, y - kLabelPixels.y + kTexels / 2);
      }
      for (const PixelRect& sprite : kSprites) {
        if (inside({sprite.x + 1, sprite.y, sprite.width, sprite.height}, x, y)) expected = kRed;
      }
      EXPECT_EQ(At(x, y), expected) << x << ", " << y;
    }
  }
}

// A picture at half its size samples on the edges between texels, so that it cannot be cut to
// the areas drawn again, and goes out once for all those it meets, kept to them by the stencil.
// Added to the black beneath, it would show twice as bright where it was drawn twice, and beside
// an area where it was drawn beyond it. As the damage moves from frame to frame, past as many
// redraws as the stencil has marks for its areas, each frame drawn in part equals the same frame
// drawn whole.
TEST_F(HeldFrameTest, APictureDrawnOnceForSeveralRedrawAreasShowsWhatAWholeFrameShows) {
  constexpr int kWide = 32;
  constexpr int kTexels = 32;
  constexpr int kMoreRedrawsThanMarks = 130;  // the stencil's upper seven bits hold 127 marks
  constexpr int kShifts = 4;
  constexpr PixelRect kPicture = {3, 5, kTexels / 2, kTexels / 2};
  // In two tiles of damage, diagonally apart, so that they are drawn again as two areas.
  constexpr std::array<PixelRect, 2> kSprites = {{{4, 6, 2, 2}, {17, 17, 2, 2}}};
  constexpr RenderState kAdded = {
      .colorSource = ColorSource::Texture, .blending = Blending::Add, .depthTest = false};
  const TexturePtr target = gpu_->CreateRenderTarget(kWide, kWide);
  constexpr int kStep = 4;
  const TexturePtr picture = GridPicture(kTexels, kStep, /*blue=*/128);
  ExpectFramesInPartToShowWholeFrames(
      target, kWide, kMoreRedrawsThanMarks, kShifts, [&](int shift) {
        gpu_->BindTarget(target);
        gpu_->Clear({.color = kBlack, .depth = true, .stencil = true});
        Rectangle(kPicture, {}, picture.get(), kAdded);
        for (const PixelRect& sprite : kSprites) {
          Rectangle({sprite.x + shift, sprite.y + shift, sprite.width, sprite.height}, kRed,
                    nullptr, kOpaque);
        }
        gpu_->BindTarget(nullptr);
        gpu_->Clear({.color = kBlack});
        gpu_->FinishFrame();
      });
}

// A picture added over black across two areas is drawn once for both into a render target that is
// composed on the CPU. Where later work of the same binding is for the renderer alone, as a
// picture that wraps around, the renderer draws all of it again, the picture in each area in turn.
// Either way, each frame drawn in part equals the same frame drawn whole.
TEST_F(HeldFrameTest, ADrawGivenOnceForItsAreasShowsWhatAWholeFrameShows) {
  constexpr int kWide = 32;
  constexpr int kTexels = 16;
  constexpr int kFrames = 6;
  constexpr int kShifts = 3;
  constexpr PixelRect kPicture = {3, 5, kTexels, kTexels};
  constexpr PixelRect kWrapping = {16, 16, 8, 8};  // over the second sprite
  // In two tiles of damage, diagonally apart, so that they are drawn again as two areas.
  constexpr std::array<PixelRect, 2> kSprites = {{{4, 6, 2, 2}, {17, 17, 2, 2}}};
  constexpr RenderState kAdded = {
      .colorSource = ColorSource::Texture, .blending = Blending::Add, .depthTest = false};
  const TexturePtr target = gpu_->CreateRenderTarget(kWide, kWide);
  const TexturePtr picture = GridPicture(kTexels, /*step=*/8, /*blue=*/128);
  const TexturePtr wrapping = GridPicture(kTexels, /*step=*/16, /*blue=*/0);
  wrapping->SetWrap(TextureWrap::Repeat);
  for (const bool withRendererWork : {false, true}) {
    SCOPED_TRACE(withRendererWork ? "with work for the renderer" : "composed");
    ExpectFramesInPartToShowWholeFrames(target, kWide, kFrames, kShifts, [&](int shift) {
      gpu_->BindTarget(target);
      gpu_->Clear({.color = kBlack, .depth = true, .stencil = true});
      Rectangle(kPicture, {}, picture.get(), kAdded);
      for (const PixelRect& sprite : kSprites) {
        Rectangle({sprite.x + shift, sprite.y + shift, sprite.width, sprite.height}, kRed, nullptr,
                  kOpaque);
      }
      if (withRendererWork) Rectangle(kWrapping, {}, wrapping.get(), kAdded);
      gpu_->BindTarget(nullptr);
      gpu_->Clear({.color = kBlack});
      gpu_->FinishFrame();
    });
  }
}

// Texels filled for the first time in the middle of a frame, as a glyph atlas fills them, leave
// the held work held: the target is drawn again only where the frame changed it, and each square
// shows its own texel.
TEST_F(HeldFrameTest, AnUploadIntoUnsampledTexelsHandsNothingOver) {
  constexpr int kTexels = 4;
  const std::vector<uint8_t> yellow = {255, 255, 0, 255};
  const std::vector<uint8_t> green = {0, 255, 0, 255};
  const TexturePtr atlas = gpu_->CreateTexture(kTexels, 1);
  atlas->UploadUnsampled({0, 0, 1, 1}, yellow);
  const auto texelSquare = [&](float left, int texel) {
    const float u0 = static_cast<float>(texel) / kTexels;
    const float u1 = static_cast<float>(texel + 1) / kTexels;
    const std::array<Vertex, 4> corners = {{{left, 0, 0, u0, 0, {}},
                                            {left + 1, 0, 0, u1, 0, {}},
                                            {left + 1, 1, 0, u1, 1, {}},
                                            {left, 1, 0, u0, 1, {}}}};
    gpu_->Draw({.vertices = corners, .indices = kQuad, .texture = atlas.get(), .state = kTextured});
  };
  const auto drawFrame = [&](float left, int newTexel) {
    gpu_->BindTarget(target_);
    gpu_->Clear({.color = kBlack, .depth = true, .stencil = true});
    Square(0, kTargetSize, kBlue, nullptr);
    Square(left, 2, kRed, nullptr);
    texelSquare(kTargetSize - 1, 0);
    atlas->UploadUnsampled({newTexel, 0, 1, 1}, green);
    texelSquare(kTargetSize - 2, newTexel);
    gpu_->BindTarget(nullptr);
    gpu_->Clear({.color = kBlack});
    Square(0, kTargetSize, {}, target_.get());
    gpu_->FinishFrame();
  };
  drawFrame(0, 1);
  gpu_->TakeFilledPixels();
  drawFrame(4, 2);
  const int64_t targetPixels = TargetPixelsFilled();
  EXPECT_GT(targetPixels, 0);
  EXPECT_LT(targetPixels, kTargetSize * kTargetSize);
  EXPECT_EQ(At(4, 0), kRed);
  EXPECT_EQ(At(kTargetSize - 1, 0), (Color{1, 1, 0, 1}));
  EXPECT_EQ(At(kTargetSize - 2, 0), (Color{0, 1, 0, 1}));
}

// Once the frames drawn are forgotten, a target that changes in part is drawn whole again.
TEST_F(HeldFrameTest, ATargetWhoseFramesAreForgottenIsDrawnWhole) {
  const auto drawFrame = [&](float left) {
    gpu_->BindTarget(target_);
    gpu_->Clear({.color = kBlack, .depth = true, .stencil = true});
    Square(left, 1, kRed, nullptr);
    gpu_->BindTarget(nullptr);
    gpu_->Clear({.color = kBlack});
    Square(0, kTargetSize, {}, target_.get());
    gpu_->FinishFrame();
  };
  constexpr int64_t kWhole = kTargetSize * kTargetSize;
  drawFrame(0);
  gpu_->TakeFilledPixels();
  drawFrame(1);
  EXPECT_LT(TargetPixelsFilled(), kWhole);
  gpu_->ForgetDrawnFrames();
  drawFrame(2);
  EXPECT_GE(TargetPixelsFilled(), kWhole);
  drawFrame(3);
  EXPECT_LT(TargetPixelsFilled(), kWhole);
}

TEST_F(HeldFrameTest, ALostPictureAndWorkBesideTheScreenAreHandledAsTheyShouldBe) {
  Draw({});
  gpu_->ForgetShownFrame();
  EXPECT_TRUE(Draw({}));

  // Off the screen's left edge, a square changes nothing that can be seen.
  DrawOnly({});
  Square(-2 * kSize, kSize, kRed, nullptr);
  EXPECT_FALSE(gpu_->FinishFrame());
}

TEST_F(HeldFrameTest, ATextureDroppedByTheGameLivesUntilItsDrawIsDone) {
  Draw({});
  DrawOnly({.squareLeft = 3});
  {
    const TexturePtr picture = gpu_->CreateTexture(1, 1);
    picture->Upload(std::vector<uint8_t>{255, 255, 0, 255});
    Square(0, 1, {}, picture.get());
  }
  EXPECT_EQ(At(0, 0), (Color{1, 1, 0, 1}));
  EXPECT_TRUE(gpu_->FinishFrame());
}

// A draw known by its version in the last frame is known again only while all else that it
// depends on is as it was: its texture's pixels, its transform, its state and its draw area.
TEST_F(HeldFrameTest, AVersionedDrawIsDrawnAnewWhereAnythingButItsVerticesChanges) {
  constexpr float kSide = 4;
  const std::array<Vertex, 4> corners = {{{0, 0, 0, 0, 0, {}},
                                          {kSide, 0, 0, 1, 0, {}},
                                          {kSide, kSide, 0, 1, 1, {}},
                                          {0, kSide, 0, 0, 1, {}}}};
  const std::vector<uint8_t> red = {255, 0, 0, 255};
  const std::vector<uint8_t> blue = {0, 0, 255, 255};
  constexpr Transform kTwoToTheRight = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 2, 0, 0, 1};
  constexpr RenderState kPulledToGreen = {.colorSource = ColorSource::BlendedTextureTimesVertex,
                                          .blending = Blending::Off,
                                          .depthTest = false,
                                          .blendColor = {0, 1, 0, 1}};
  struct Setting {
    const std::vector<uint8_t>* texels = nullptr;  // none keeps the texture as it is
    Transform transform = kIdentityTransform;
    RenderState state = kTextured;
    std::optional<PixelRect> area;
  };
  struct Case {
    const char* change = "";
    Setting after;
  };
  const std::vector<Case> cases = {
      {"the texture's pixels", {.texels = &blue}},
      {"the transform", {.transform = kTwoToTheRight}},
      {"the state", {.state = kPulledToGreen}},
      {"the draw area", {.area = PixelRect{0, 0, 2, kTargetSize}}},
  };
  const auto drawFrame = [&](const TexturePtr& picture, const Setting& setting,
                             DrawVersion version) {
    if (setting.texels) picture->Upload(*setting.texels);
    gpu_->BindTarget(target_);
    gpu_->Clear({.color = kBlack, .depth = true, .stencil = true});
    gpu_->SetDrawArea(setting.area);
    gpu_->Draw({.vertices = corners,
                .indices = kQuad,
                .version = version,
                .texture = picture.get(),
                .state = setting.state,
                .transform = &setting.transform});
    gpu_->BindTarget(nullptr);
    gpu_->Clear({.color = kBlack});
    gpu_->FinishFrame();
    gpu_->BindTarget(target_);
    return gpu_->ReadPixels({0, 0, kTargetSize, kTargetSize});
  };
  for (const Case& test : cases) {
    const TexturePtr picture = gpu_->CreateTexture(1, 1);
    const DrawVersion version = NewDrawVersion();
    const std::vector<uint8_t> before = drawFrame(picture, {.texels = &red}, version);
    drawFrame(picture, {}, version);
    const std::vector<uint8_t> changed = drawFrame(picture, test.after, version);
    gpu_->ForgetDrawnFrames();
    Setting unchangedTexture = test.after;
    unchangedTexture.texels = nullptr;
    const std::vector<uint8_t> whole = drawFrame(picture, unchangedTexture, kUnversioned);
    EXPECT_NE(whole, before) << test.change;
    EXPECT_EQ(changed, whole) << test.change;
  }
}

// A target whose colour each frame keeps is drawn again where the last frame changed its pixels,
// since work that blends over them could change them again: where its pixels really changed, as
// far as the compositor knows, not all that it drew again. A frame drawn whole that changes no
// pixel, or a square drawn in two halves instead of whole, leaves nothing to draw again in the
// next frame. What the renderer draws into the target is not known so, and is drawn again.
TEST_F(HeldFrameTest, AKeptTargetIsDrawnAgainWhereItsPixelsReallyChanged) {
  constexpr PixelRect kWhole = {0, 0, kTargetSize, kTargetSize};
  constexpr PixelRect kSquare = {4, 2, 2, 2};
  constexpr PixelRect kSubtracted = {0, 6, 2, 2};
  constexpr Color kClearWhite = {1, 1, 1, 0};
  constexpr Color kHalfBlue = {0, 0, 0.5f, 1};
  constexpr RenderState kBlended = {.blending = Blending::Alpha, .depthTest = false};
  constexpr RenderState kSubtracting = {.blending = Blending::Subtract, .depthTest = false};
  struct Frame {
    bool clearsColor = false;
    std::vector<PixelRect> pieces = {kSquare};
    bool subtracts = false;
  };
  const auto drawFrame = [&](const Frame& frame) {
    gpu_->BindTarget(target_);
    gpu_->Clear({.color = frame.clearsColor ? std::optional(kBlue) : std::nullopt,
                 .depth = true,
                 .stencil = true});
    // It blends over every pixel and paints none over.
    Rectangle(kWhole, kClearWhite, nullptr, kBlended);
    for (const PixelRect& piece : frame.pieces) Rectangle(piece, kRed, nullptr, kOpaque);
    if (frame.subtracts) Rectangle(kSubtracted, kHalfBlue, nullptr, kSubtracting);
    gpu_->BindTarget(nullptr);
    gpu_->Clear({.color = kBlack});
    gpu_->FinishFrame();
    return TargetPixelsFilled();
  };
  const auto targetAt = [&](int x, int y) {
    gpu_->BindTarget(target_);
    const Color color = At(x, y);
    gpu_->BindTarget(nullptr);
    return color;
  };
  drawFrame({.clearsColor = true});
  EXPECT_GT(drawFrame({}), 0);
  EXPECT_EQ(drawFrame({}), 0);
  EXPECT_GT(drawFrame({.pieces = {{4, 2, 1, 2}, {5, 2, 1, 2}}}), 0);
  EXPECT_EQ(drawFrame({.pieces = {{4, 2, 1, 2}, {5, 2, 1, 2}}}), 0);
  EXPECT_EQ(targetAt(kSquare.x, kSquare.y), kRed);
  // Each subtraction takes half of the blue away.
  drawFrame({.subtracts = true});
  EXPECT_GT(drawFrame({.subtracts = true}), 0);
  EXPECT_EQ(targetAt(kSubtracted.x, kSubtracted.y), (Color{0, 0, 0, 0}));
  EXPECT_EQ(targetAt(kSquare.x, kSquare.y), kRed);
}

// The screen shows a composed target again only where its pixels really changed: a square drawn
// in two halves instead of whole changes the work but none of the pixels, and a move of a pixel
// changes those it leaves and reaches. What the renderer draws into the target is not known so,
// and the screen shows it all the same.
TEST_F(HeldFrameTest, TheScreenShowsATargetAgainWhereItsPixelsReallyChanged) {
  constexpr PixelRect kOnScreen = {kSize - kTargetSize, 0, kTargetSize, kTargetSize};
  constexpr PixelRect kSquare = {4, 2, 2, 2};
  constexpr RenderState kSubtracting = {.blending = Blending::Subtract, .depthTest = false};
  constexpr Color kHalfBlue = {0, 0, 0.5f, 1};
  const auto drawFrame = [&](const std::vector<PixelRect>& pieces, bool subtract = false) {
    gpu_->BindTarget(target_);
    gpu_->Clear({.color = kBlack, .depth = true, .stencil = true});
    Rectangle({0, 0, kTargetSize, kTargetSize}, kBlue, nullptr, kOpaque);
    for (const PixelRect& piece : pieces) Rectangle(piece, kRed, nullptr, kOpaque);
    if (subtract) Rectangle({0, 6, 2, 2}, kHalfBlue, nullptr, kSubtracting);
    gpu_->BindTarget(nullptr);
    gpu_->Clear({.color = kBlack, .depth = true, .stencil = true});
    Rectangle(kOnScreen, {}, target_.get(), kTextured);
    gpu_->FinishFrame();
    int64_t redrawn = 0;
    for (const PixelRect& area : gpu_->RedrawnScreenAreas()) {
      redrawn += int64_t{area.width} * area.height;
    }
    return redrawn;
  };
  drawFrame({kSquare});
  drawFrame({kSquare});
  EXPECT_EQ(drawFrame({{4, 2, 1, 2}, {5, 2, 1, 2}}), 0);
  const int64_t moved = drawFrame({{5, 2, 2, 2}});
  EXPECT_GT(moved, 0);
  EXPECT_LT(moved, kTargetSize * kTargetSize);
  EXPECT_EQ(At(kOnScreen.x + 6, 2), kRed);
  EXPECT_EQ(At(kOnScreen.x + 4, 2), kBlue);
  drawFrame({{5, 2, 2, 2}}, /*subtract=*/true);
  EXPECT_EQ(At(kOnScreen.x, 6), (Color{0, 0, 127 / 255.0f, 0}));
}

}  // namespace
}  // namespace platform
