// A sprite that moves behind a wall which wrote its depth over opaque texels leaves the frame as it
// was; one that can show anywhere, through a see-through texel, past a wall that did not write its
// depth for certain, or after the depth was cleared, is drawn and shown.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "platform/gpu/gl/gl_gpu.h"
#include "platform/gpu/gpu.h"

namespace platform {
namespace {

constexpr int kSize = 16;
constexpr int kWallHeight = 8;
constexpr int kSprite = 2;
constexpr float kSpriteBottom = 2;
// The see-through texels of the wall: one column, only in the sprite's rows.
constexpr int kHoleColumn = 12;
constexpr int kHoleBottomRow = 2;
constexpr int kHoleRows = 2;
constexpr float kWallDepth = 0;
constexpr float kBehind = 1000;
constexpr float kInFront = -1000;
constexpr float kFarthest = 2000;
constexpr Color kBlack = {0, 0, 0, 1};
constexpr Color kRed = {1, 0, 0, 1};
constexpr Color kGreen = {0, 1, 0, 1};
constexpr std::array<uint32_t, 12> kTwoQuads = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
constexpr std::array<uint32_t, 6> kQuad = {0, 1, 2, 0, 2, 3};
constexpr RenderState kWall = {.colorSource = ColorSource::Texture,
                               .alphaTest = AlphaTest::Visible,
                               .blending = Blending::Off,
                               .depthTest = true,
                               .depthWrite = true};
constexpr RenderState kSpriteState = {.blending = Blending::Off, .depthTest = true};
constexpr RenderState kBackdrop = {
    .blending = Blending::Off, .depthTest = true, .depthWrite = true};

// A green wall texel for each pixel of the wall, but for the hole.
std::vector<uint8_t> WallTexels() {
  std::vector<uint8_t> rgba;
  for (int row = 0; row < kWallHeight; ++row) {
    for (int column = 0; column < kSize; ++column) {
      const bool hole =
          column == kHoleColumn && row >= kHoleBottomRow && row < kHoleBottomRow + kHoleRows;
      const uint8_t alpha = hole ? 0 : 255;
      rgba.insert(rgba.end(), {0, 255, 0, alpha});
    }
  }
  return rgba;
}

struct Scene {
  RenderState wall = kWall;
  float spriteDepth = kBehind;
  bool clearDepthBeforeSprite = false;
  bool backdropFirst = false;  // a backdrop behind the sprite, before the wall
};

class DepthCoverTest : public testing::Test {
 protected:
  DepthCoverTest()
      : gpu_(MakeHeadlessGlGpu(kSize, kSize)), wall_(gpu_->CreateTexture(kSize, kWallHeight)) {
    wall_->Upload(WallTexels());
  }

  // Draws the scene with the sprite's left edge at `spriteLeft`; true when the frame was shown.
  bool Draw(const Scene& scene, float spriteLeft) {
    DrawOnly(scene, spriteLeft);
    return gpu_->FinishFrame();
  }

  void DrawOnly(const Scene& scene, float spriteLeft) {
    gpu_->Clear({.color = kBlack, .depth = true, .stencil = true});
    if (scene.backdropFirst) DrawBackdrop();
    DrawWall(scene.wall);
    if (scene.clearDepthBeforeSprite) gpu_->Clear({.depth = true});
    const float right = spriteLeft + kSprite;
    const float top = kSpriteBottom + kSprite;
    const float z = scene.spriteDepth;
    const std::array<Vertex, 4> corners = {{{spriteLeft, kSpriteBottom, z, 0, 0, kRed},
                                            {right, kSpriteBottom, z, 0, 0, kRed},
                                            {right, top, z, 0, 0, kRed},
                                            {spriteLeft, top, z, 0, 0, kRed}}};
    gpu_->Draw({.vertices = corners, .indices = kQuad, .state = kSpriteState});
  }

  // Two quads in one draw, each over half the wall's texels, one pixel to the texel.
  void DrawWall(const RenderState& state) {
    constexpr float kHalf = kSize / 2;
    constexpr float kTop = kWallHeight;
    constexpr float z = kWallDepth;
    const std::array<Vertex, 8> corners = {{{0, 0, z, 0, 0},
                                            {kHalf, 0, z, 0.5f, 0},
                                            {kHalf, kTop, z, 0.5f, 1},
                                            {0, kTop, z, 0, 1},
                                            {kHalf, 0, z, 0.5f, 0},
                                            {kSize, 0, z, 1, 0},
                                            {kSize, kTop, z, 1, 1},
                                            {kHalf, kTop, z, 0.5f, 1}}};
    gpu_->Draw({.vertices = corners, .indices = kTwoQuads, .texture = wall_.get(), .state = state});
  }

  void DrawBackdrop() {
    constexpr float z = kFarthest;
    const std::array<Vertex, 4> corners = {{{0, 0, z, 0, 0, kBlack},
                                            {kSize, 0, z, 0, 0, kBlack},
                                            {kSize, kSize, z, 0, 0, kBlack},
                                            {0, kSize, z, 0, 0, kBlack}}};
    gpu_->Draw({.vertices = corners, .indices = kQuad, .state = kBackdrop});
  }

  Color At(int x, int y) {
    const std::vector<uint8_t> rgba = gpu_->ReadPixels({x, y, 1, 1});
    const auto channel = [&](int i) { return rgba[i] / 255.0f; };
    return {channel(0), channel(1), channel(2), channel(3)};
  }

  std::unique_ptr<Gpu> gpu_;
  TexturePtr wall_;
};

TEST_F(DepthCoverTest, ASpriteMovingBehindOpaqueTexelsLeavesTheFrameAsItWas) {
  const Scene scene;
  EXPECT_TRUE(Draw(scene, 4));
  // Across the two quads of the wall, and up to a pixel short of the hole.
  EXPECT_FALSE(Draw(scene, 7));
  DrawOnly(scene, 8);
  EXPECT_EQ(At(9, kHoleBottomRow), kGreen);
  EXPECT_EQ(At(kHoleColumn, kHoleBottomRow), kBlack);
  EXPECT_FALSE(gpu_->FinishFrame());
}

// A cover that lies farther than the sprite, noted before the wall, does not stop the wall from
// hiding it.
TEST_F(DepthCoverTest, ACoverBehindTheSpriteLeavesTheWallInFrontOfItHiding) {
  const Scene scene = {.backdropFirst = true};
  EXPECT_TRUE(Draw(scene, 4));
  EXPECT_FALSE(Draw(scene, 7));
}

// One call holds a sprite that cannot show and another above the wall, in view: the first is left
// out alone, and its moves leave the frame as it was. It lies behind the wall, or beyond the
// target's edge, where no depth test is needed to know it.
TEST_F(DepthCoverTest, ASpriteOfACallThatShowsOthersIsLeftOutAloneWhereItCannotShow) {
  struct Case {
    const char* name;
    float left;
    float movedLeft;
    float z;
    RenderState state;
  };
  constexpr RenderState kUntested = {.blending = Blending::Off};
  const Case cases[] = {
      {"behind the wall", 4, 7, kBehind, kSpriteState},
      {"beyond the left edge", -3 * kSprite, -4 * kSprite, kInFront, kUntested},
      {"beyond the right edge", kSize + kSprite, kSize + 2 * kSprite, kInFront, kUntested},
  };
  constexpr float kAbove = kWallHeight + 2;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    gpu_->Clear({.color = kBlack});  // so that the case's first frame differs from the last case's
    gpu_->FinishFrame();
    const auto drawPair = [&](float firstLeft) {
      gpu_->Clear({.color = kBlack, .depth = true, .stencil = true});
      DrawWall(kWall);
      std::vector<Vertex> corners;
      for (const auto& [left, bottom, z] :
           {std::tuple{firstLeft, kSpriteBottom, test.z}, {2.f, kAbove, kBehind}}) {
        for (const auto& [x, y] : {std::pair{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}}) {
          corners.push_back({left + x * kSprite, bottom + y * kSprite, z, 0, 0, kRed});
        }
      }
      gpu_->Draw({.vertices = corners, .indices = kTwoQuads, .state = test.state});
    };
    drawPair(test.left);
    EXPECT_TRUE(gpu_->FinishFrame());
    drawPair(test.movedLeft);
    EXPECT_EQ(At(2, kAbove), kRed);
    EXPECT_EQ(At(7, kSpriteBottom), kGreen);
    EXPECT_FALSE(gpu_->FinishFrame());
  }
}

struct Visible {
  std::string name;
  Scene scene;
  float spriteLeft = 0;
  int seenAtX = 0;  // a pixel in the sprite's lowest row where it shows
};

TEST_F(DepthCoverTest, ASpriteThatCanShowIsDrawnAndShown) {
  RenderState translucentPass = kWall;
  translucentPass.alphaTest = AlphaTest::Translucent;
  RenderState noDepthWritten = kWall;
  noDepthWritten.depthWrite = false;
  const std::vector<Visible> cases = {
      {"through the see-through texel", {}, kHoleColumn - 1, kHoleColumn},
      {"in front of the wall", {.spriteDepth = kInFront}, 9, 9},
      {"past a pass that keeps no opaque texel", {.wall = translucentPass}, 9, 9},
      {"past a wall that writes no depth", {.wall = noDepthWritten}, 9, 9},
      {"after the depth is cleared", {.clearDepthBeforeSprite = true}, 9, 9},
  };
  for (const Visible& visible : cases) {
    SCOPED_TRACE(visible.name);
    Draw(visible.scene, 4);
    DrawOnly(visible.scene, visible.spriteLeft);
    EXPECT_EQ(At(visible.seenAtX, kHoleBottomRow), kRed);
    EXPECT_TRUE(gpu_->FinishFrame());
  }
}

TEST(OpaqueTexelsTest, AnUploadInPartChangesOnlyItsOwnTexels) {
  constexpr int kWidth = 3;
  constexpr int kHeight = 2;
  OpaqueTexels opaque;
  EXPECT_FALSE(opaque.IsOpaque(0, 0));
  const std::vector<uint8_t> allOpaque(size_t{4} * kWidth * kHeight, 255);
  opaque.Note({0, 0, kWidth, kHeight}, allOpaque, kWidth, kHeight);
  const std::vector<uint8_t> seeThrough = {9, 9, 9, 254};
  opaque.Note({2, 1, 1, 1}, seeThrough, kWidth, kHeight);
  EXPECT_TRUE(opaque.IsOpaque(0, 0));
  EXPECT_TRUE(opaque.IsOpaque(2, 0));
  EXPECT_FALSE(opaque.IsOpaque(2, 1));
  EXPECT_FALSE(opaque.IsOpaque(kWidth, 0));
  EXPECT_FALSE(opaque.IsOpaque(0, -1));
  EXPECT_FALSE(opaque.MayBeTranslucent({0, 0, 2, kHeight}));
  EXPECT_TRUE(opaque.MayBeTranslucent({1, 1, 2, 1}));
  EXPECT_FALSE(opaque.MayBeTranslucent({2, 0, 1, 1}));
  EXPECT_TRUE(opaque.MayBeTranslucent({0, 0, kWidth + 1, 1})) << "beyond the texture";
  EXPECT_TRUE(opaque.AllOpaque({0, 0, 2, kHeight}));
  EXPECT_FALSE(opaque.AllOpaque({1, 1, 2, 1}));
  EXPECT_FALSE(opaque.AllOpaque({0, 0, kWidth + 1, 1})) << "beyond the texture";
}

// Texels are translucent until an upload says otherwise; clear ones are not. Rows run on across
// the words that hold a bit for each texel.
TEST(OpaqueTexelsTest, TranslucentTexelsAreThoseOfNeitherWholeAlpha) {
  constexpr int kWidth = 100;
  constexpr int kHeight = 3;
  constexpr int kTranslucentColumn = 70;
  OpaqueTexels opaque;
  EXPECT_TRUE(opaque.MayBeTranslucent({0, 0, 1, 1}));
  std::vector<uint8_t> rgba(size_t{4} * kWidth * kHeight, 0);
  for (int column = kTranslucentColumn; column < kWidth; ++column) {
    rgba[(size_t{kWidth} + column) * 4 + 3] = 255;
  }
  rgba[(size_t{kWidth} + kTranslucentColumn) * 4 + 3] = 128;
  opaque.Note({0, 0, kWidth, 2}, rgba, kWidth, kHeight);
  EXPECT_FALSE(opaque.MayBeTranslucent({0, 0, kWidth, 1})) << "clear";
  EXPECT_FALSE(opaque.MayBeTranslucent({0, 1, kTranslucentColumn, 1}));
  EXPECT_FALSE(opaque.MayBeTranslucent({kTranslucentColumn + 1, 0, 29, 2}));
  EXPECT_TRUE(opaque.MayBeTranslucent({60, 0, 11, 2}));
  EXPECT_TRUE(opaque.MayBeTranslucent({0, 2, 1, 1})) << "never uploaded";
  EXPECT_TRUE(opaque.AllOpaque({kTranslucentColumn + 1, 1, 29, 1}));
  EXPECT_FALSE(opaque.AllOpaque({kTranslucentColumn, 1, 2, 1}));
}

// A large area is searched once and its answer kept: each upload into it must be seen, and one
// beside it must change nothing.
TEST(OpaqueTexelsTest, AnUploadIntoALargeAreaChangesWhatItMayHold) {
  constexpr int kSide = 128;
  const PixelRect whole = {0, 0, kSide, kSide};
  const PixelRect lowerHalf = {0, 0, kSide, kSide / 2};
  const PixelRect texelInUpperHalf = {5, kSide - 3, 1, 1};
  const std::vector<uint8_t> allOpaque(size_t{4} * kSide * kSide, 255);
  const std::vector<uint8_t> seeThrough = {9, 9, 9, 128};
  const std::vector<uint8_t> opaqueTexel = {9, 9, 9, 255};
  OpaqueTexels opaque;
  opaque.Note(whole, allOpaque, kSide, kSide);
  ASSERT_FALSE(opaque.MayBeTranslucent(whole));
  ASSERT_FALSE(opaque.MayBeTranslucent(lowerHalf));

  opaque.Note(texelInUpperHalf, seeThrough, kSide, kSide);
  EXPECT_TRUE(opaque.MayBeTranslucent(whole));
  EXPECT_FALSE(opaque.MayBeTranslucent(lowerHalf));

  opaque.Note(texelInUpperHalf, opaqueTexel, kSide, kSide);
  EXPECT_FALSE(opaque.MayBeTranslucent(whole));

  const PixelRect upperHalf = {0, kSide / 2, kSide, kSide / 2};
  ASSERT_FALSE(opaque.MayBeTranslucent(upperHalf));
  const PixelRect bottomRow = {0, 0, kSide, 1};
  opaque.Note(bottomRow, allOpaque, kSide, kSide * 2);
  EXPECT_TRUE(opaque.MayBeTranslucent(upperHalf)) << "never uploaded since the texture grew";
}

}  // namespace
}  // namespace platform
