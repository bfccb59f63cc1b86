#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/gpu/gl/gl_gpu.h"
#include "platform/gpu/gpu.h"
#include "platform/gpu/pixel_areas.h"
#include "platform/gpu/placed_geometry.h"

namespace platform {
namespace {

constexpr int kSize = 16;
constexpr float kNear = -1000;
constexpr float kFar = 1000;
constexpr Color kBlack = {0, 0, 0, 1};
constexpr Color kRed = {1, 0, 0, 1};
constexpr Color kGreen = {0, 1, 0, 1};
constexpr Color kTransparent = {0, 0, 0, 0};
constexpr std::array<uint32_t, 6> kQuad = {0, 1, 2, 0, 2, 3};

// Depth and stencil are kept on a render target of their own, drawn with plain coloured quads.
class GlGpuTest : public testing::Test {
 protected:
  GlGpuTest()
      : gpu_(MakeHeadlessGlGpu(kSize, kSize, FrameRedraw::Changed, TargetDrawing::RendererOnly)),
        target_(gpu_->CreateRenderTarget(kSize, kSize)) {
    gpu_->BindTarget(target_);
    gpu_->Clear({.color = kBlack, .depth = true, .stencil = true});
  }

  // A square from (left, bottom), y upward, at the depth `z`.
  void Square(float left, float bottom, float size, float z, const Color& color,
              const RenderState& state, const Transform* transform = nullptr,
              const Texture* texture = nullptr) {
    const std::array<Vertex, 4> corners = {{{left, bottom, z, 0, 0, color},
                                            {left + size, bottom, z, 0, 0, color},
                                            {left + size, bottom + size, z, 0, 0, color},
                                            {left, bottom + size, z, 0, 0, color}}};
    gpu_->Draw({.vertices = corners,
                .indices = kQuad,
                .texture = texture,
                .state = state,
                .transform = transform});
  }

  Color At(int x, int y) {
    const std::vector<uint8_t> rgba = gpu_->ReadPixels({x, y, 1, 1});
    const auto channel = [&](int i) { return rgba[i] / 255.0f; };
    return {channel(0), channel(1), channel(2), channel(3)};
  }

  std::unique_ptr<Gpu> gpu_;
  TexturePtr target_;
};

constexpr RenderState kWritesDepth = {.blending = Blending::Off, .depthWrite = true};

// Each test of alpha keeps exactly the fragments its name promises, on both sides of its edge:
// the tests share one program, which is told the range to keep.
TEST_F(GlGpuTest, EachAlphaTestKeepsTheFragmentsOfItsRange) {
  constexpr float kVisible = 0.01f;
  constexpr float kTranslucent = 0.99f;
  const float alphas[] = {0,
                          std::nextafter(kVisible, 0.0f),
                          kVisible,
                          0.5f,
                          kTranslucent,
                          std::nextafter(kTranslucent, 1.0f),
                          1};
  const struct {
    AlphaTest test;
    std::function<bool(float)> keeps;
  } cases[] = {{AlphaTest::Off, [](float) { return true; }},
               {AlphaTest::Visible, [&](float alpha) { return alpha >= kVisible; }},
               {AlphaTest::Solid, [&](float alpha) { return alpha > kTranslucent; }},
               {AlphaTest::Translucent, [&](float alpha) { return alpha <= kTranslucent; }}};
  // One pixel for each test and alpha, drawn one after another so that each test uses the program
  // that the one before left.
  for (int row = 0; row < std::ssize(cases); ++row) {
    const RenderState state = {
        .alphaTest = cases[row].test, .blending = Blending::Off, .depthTest = false};
    for (int column = 0; column < std::ssize(alphas); ++column) {
      Square(column, row, 1, 0, {0, 1, 0, alphas[column]}, state);
    }
  }
  gpu_->Flush();
  for (int row = 0; row < std::ssize(cases); ++row) {
    for (int column = 0; column < std::ssize(alphas); ++column) {
      const float alpha = alphas[column];
      EXPECT_EQ(At(column, row).g == 1, cases[row].keeps(alpha))
          << "test " << static_cast<int>(cases[row].test) << ", alpha " << alpha;
    }
  }
}

// A texture alone is drawn by the program that tints it, told a white tint, so the tint that its
// vertices carry changes nothing, with a test of alpha or without; the draws that follow take
// their vertices' tint again.
TEST_F(GlGpuTest, ATextureAloneShowsItsTexelsWhateverItsVerticesCarry) {
  const std::vector<uint8_t> texel = {128, 64, 255, 255};
  const TexturePtr picture = gpu_->CreateTexture(1, 1);
  picture->Upload(texel);
  constexpr RenderState kAlone = {
      .colorSource = ColorSource::Texture, .blending = Blending::Off, .depthTest = false};
  constexpr RenderState kAloneTested = {.colorSource = ColorSource::Texture,
                                        .alphaTest = AlphaTest::Visible,
                                        .blending = Blending::Off,
                                        .depthTest = false};
  constexpr RenderState kTinted = {.colorSource = ColorSource::TextureTimesVertex,
                                   .blending = Blending::Off,
                                   .depthTest = false};
  Square(0, 0, 1, 0, kRed, kAlone, nullptr, picture.get());
  Square(1, 0, 1, 0, kGreen, kTinted, nullptr, picture.get());
  Square(2, 0, 1, 0, kRed, kAloneTested, nullptr, picture.get());
  Square(3, 0, 1, 0, kGreen, kTinted, nullptr, picture.get());
  gpu_->Flush();

  const Color asUploaded = {texel[0] / 255.0f, texel[1] / 255.0f, 1, 1};
  const Color greenOnly = {0, asUploaded.g, 0, 1};
  EXPECT_EQ(At(0, 0), asUploaded);
  EXPECT_EQ(At(1, 0), greenOnly);
  EXPECT_EQ(At(2, 0), asUploaded);
  EXPECT_EQ(At(3, 0), greenOnly);
}

TEST_F(GlGpuTest, AClearOfDepthReachesWhereATransformMovedADraw) {
  Transform moved = kIdentityTransform;
  moved[12] = 8;  // x
  moved[13] = 8;  // y
  Square(0, 0, 4, kNear, kRed, kWritesDepth, &moved);
  gpu_->Clear({.depth = true});
  Square(0, 0, kSize, kFar, kGreen, kWritesDepth);
  EXPECT_EQ(At(10, 10), kGreen);

  // Without a clear the nearer square still hides the farther one.
  Square(8, 8, 4, kNear, kRed, kWritesDepth);
  Square(0, 0, kSize, kFar, kGreen, kWritesDepth);
  EXPECT_EQ(At(10, 10), kRed);
  EXPECT_EQ(At(2, 2), kGreen);
}

// Two small squares in opposite corners, drawn in one call, and then a clear of depth. The clear
// waits for a draw that meets them, and then covers the squares, with the pixel of rounding around
// each, and not the box around both. A quad that puts its depth everywhere needs no clear.
TEST_F(GlGpuTest, AClearOfDepthCoversEachTriangleThatWroteItWhenADrawMeetsIt) {
  constexpr float kSide = 2;
  constexpr int kLow = 1;
  constexpr int kHigh = kSize - kLow - kSide;
  constexpr int kReachSide = kSide + 2;  // a pixel of rounding on each side
  constexpr int kSquares = 2 * kReachSide * kReachSide;
  constexpr int kWhole = kSize * kSize;
  constexpr Color kBlue = {0, 0, 1, 1};
  constexpr RenderState kTestsDepth = {.blending = Blending::Off};
  // With a test of alpha, some fragments might leave the depth as it was.
  constexpr RenderState kMayWriteDepth = {
      .alphaTest = AlphaTest::Visible, .blending = Blending::Off, .depthWrite = true};
  constexpr RenderState kIgnoresDepth = {.blending = Blending::Off, .depthTest = false};
  constexpr RenderState kWritesStencil = {
      .blending = Blending::Off, .stencil = Stencil::WriteZero, .depthTest = false};
  std::vector<Vertex> corners;
  std::vector<uint32_t> indices;
  for (const int at : {kLow, kHigh}) {
    const auto first = static_cast<uint32_t>(corners.size());
    for (const auto& [x, y] : {std::pair{0.f, 0.f}, {kSide, 0.f}, {kSide, kSide}, {0.f, kSide}}) {
      corners.push_back({at + x, at + y, kNear, 0, 0, kRed});
    }
    for (const uint32_t index : kQuad) indices.push_back(first + index);
  }
  constexpr float kHalfPixel = 0.5f;
  struct Case {
    const char* name;
    RenderState state;
    int64_t pixels;
    float from = 0;  // the left and bottom of the green square
    float size = kSize;
  };
  const std::vector<Case> cases = {
      {"a draw that may write depth", kMayWriteDepth, kSquares + kWhole},
      {"a quad that puts its depth everywhere", kWritesDepth, kWhole},
      {"such a quad off the pixel grid", kWritesDepth, kWhole, -kHalfPixel, kSize + 1},
      {"a draw that tests depth, where none has been written", kTestsDepth, kWhole},
      {"a draw that leaves depth alone", kIgnoresDepth, kWhole},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A write of the stencil everywhere takes a clear of both at once, so that no clear of depth
    // waits from before.
    gpu_->Clear({.depth = true, .stencil = true});
    Square(0, 0, kSize, kFar, kBlue, kWritesStencil);
    gpu_->Draw({.vertices = corners, .indices = indices, .state = kWritesDepth});
    gpu_->Flush();
    gpu_->TakeFilledPixels();
    gpu_->Clear({.depth = true});
    Square(c.from, c.from, c.size, kFar, kGreen, c.state);
    gpu_->Flush();
    int64_t pixels = 0;
    for (const TargetFill& fill : gpu_->TakeFilledPixels()) pixels += fill.pixels;
    EXPECT_EQ(pixels, c.pixels);
    EXPECT_EQ(At(kLow, kLow), kGreen);
    EXPECT_EQ(At(kHigh, kHigh), kGreen);
    // However it was drawn, the depth is that of a clear or farther.
    Square(0, 0, kSize, kFar, kBlue, kTestsDepth);
    EXPECT_EQ(At(kLow, kLow), kBlue);
  }
}

// A clear of depth waits over a square in the middle. One call of two squares in opposite
// corners meets no depth that it left, so the clear still waits: the box around the two would
// take it in.
TEST_F(GlGpuTest, ACallOfScatteredSquaresWritesOnlyTheClearsOfDepthThatItsTrianglesMeet) {
  constexpr float kSide = 2;
  constexpr int kSquarePixels = kSide * kSide;
  constexpr RenderState kMayWriteDepth = {
      .alphaTest = AlphaTest::Visible, .blending = Blending::Off, .depthWrite = true};
  std::vector<Vertex> corners;
  std::vector<uint32_t> indices;
  for (const float at : {0.f, kSize - kSide}) {
    const auto first = static_cast<uint32_t>(corners.size());
    for (const auto& [x, y] : {std::pair{0.f, 0.f}, {kSide, 0.f}, {kSide, kSide}, {0.f, kSide}}) {
      corners.push_back({at + x, at + y, kFar, 0, 0, kGreen});
    }
    for (const uint32_t index : kQuad) indices.push_back(first + index);
  }
  // A write of the stencil everywhere takes the first clear at once, so that only the middle's
  // waits.
  constexpr RenderState kWritesStencil = {
      .blending = Blending::Off, .stencil = Stencil::WriteZero, .depthTest = false};
  gpu_->Clear({.depth = true, .stencil = true});
  Square(0, 0, kSize, kFar, kBlack, kWritesStencil);
  Square(kSize / 2 - kSide / 2, kSize / 2 - kSide / 2, kSide, kNear, kRed, kWritesDepth);
  gpu_->Clear({.depth = true});
  gpu_->Flush();
  gpu_->TakeFilledPixels();

  gpu_->Draw({.vertices = corners, .indices = indices, .state = kMayWriteDepth});
  gpu_->Flush();
  int64_t pixels = 0;
  for (const TargetFill& fill : gpu_->TakeFilledPixels()) pixels += fill.pixels;
  EXPECT_EQ(pixels, 2 * kSquarePixels);
  EXPECT_EQ(At(0, 0), kGreen);
  EXPECT_EQ(At(kSize - 1, kSize - 1), kGreen);
}

// After a clear of depth, a red corner square, and then a square over it all. Where that lies in
// front of every depth written since the clear, its test cannot fail, so it needs neither the test
// nor the clear beneath it; behind them it needs both, and the corner stays red.
TEST_F(GlGpuTest, AQuadInFrontOfAllDepthWrittenSinceAClearNeedsNoClear) {
  constexpr int kWhole = kSize * kSize;
  constexpr int kCorner = 4;
  constexpr int kCornerReach = (kCorner + 1) * (kCorner + 1);  // a pixel of rounding inside
  constexpr float kMiddle = 0;
  constexpr Color kBlue = {0, 0, 1, 1};
  constexpr RenderState kTestsDepth = {.blending = Blending::Off};
  struct Case {
    const char* name;
    float z;
    Color corner;
    int64_t pixels;
    Color cornerUnderALaterSquare;  // at the corner's depth, testing it
  };
  const std::vector<Case> cases = {
      {"in front", kNear, kGreen, kWhole, kGreen},
      {"behind", kFar, kRed, kWhole + kWhole - kCornerReach, kBlue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Square(0, 0, kSize, kNear, kBlack, kWritesDepth);
    gpu_->Clear({.depth = true});
    Square(0, 0, kCorner, kMiddle, kRed, kWritesDepth);
    gpu_->Flush();
    gpu_->TakeFilledPixels();
    Square(0, 0, kSize, c.z, kGreen, kWritesDepth);
    gpu_->Flush();
    int64_t pixels = 0;
    for (const TargetFill& fill : gpu_->TakeFilledPixels()) pixels += fill.pixels;
    EXPECT_EQ(pixels, c.pixels);
    EXPECT_EQ(At(1, 1), c.corner);
    EXPECT_EQ(At(10, 10), kGreen);
    Square(0, 0, kCorner, kMiddle, kBlue, kTestsDepth);
    EXPECT_EQ(At(1, 1), c.cornerUnderALaterSquare);
    gpu_->Clear({.depth = true});
  }
}

// The reach of points covers every placed point with a pixel to spare, whether the transform
// flips, scales or turns them; a point that is not finite, or that lands at no finite place, could
// reach anywhere.
TEST(ReachOfTest, CoversEveryPlacedPointWithAPixelToSpare) {
  constexpr int kWidth = 100;
  constexpr int kHeight = 80;
  constexpr PixelRect kWhole = {0, 0, kWidth, kHeight};
  const auto placed = [](std::initializer_list<std::pair<int, float>> entries) {
    Transform transform = kIdentityTransform;
    for (const auto& [index, value] : entries) transform[index] = value;
    return transform;
  };
  const std::vector<Vertex> points = {{10.5f, 20.25f, 0}, {30, 40, 0}, {20, 30, 5},
                                      {15, 25, 1},        {16, 26, 1}, {17, 27, 1},
                                      {18, 28, 2},        {19, 29, 2}, {21, 31, 2}};
  const auto pointsAnd = [&](const Vertex& extra) {
    std::vector<Vertex> more = points;
    more.push_back(extra);
    return more;
  };
  const Transform flipped = placed({{0, -1}, {12, 100}});
  const Transform scaled = placed({{0, 2}, {5, 0.5f}, {12, -5}, {13, 3}});
  const Transform quarterTurn = placed({{0, 0}, {1, 1}, {4, -1}, {5, 0}, {12, 100}});
  struct Case {
    const char* name;
    std::vector<Vertex> vertices;
    Transform transform;
    PixelRect reach;
  };
  const std::vector<Case> cases = {
      {"unmoved", points, kIdentityTransform, {9, 19, 22, 22}},
      {"flipped across", points, flipped, {69, 19, 22, 22}},
      {"scaled and moved", points, scaled, {15, 12, 41, 12}},
      {"turned a quarter", points, quarterTurn, {59, 9, 22, 22}},
      {"depth not finite", pointsAnd({15, 25, INFINITY}), scaled, kWhole},
      {"depth not finite, turned", pointsAnd({15, 25, INFINITY}), quarterTurn, kWhole},
      {"a coordinate no number", pointsAnd({15, NAN, 0}), kIdentityTransform, kWhole},
      {"placed beyond a float", points, placed({{0, 1e38f}}), kWhole},
      {"no points", {}, kIdentityTransform, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReachOf(c.vertices, c.transform, kWidth, kHeight), c.reach);
  }
}

TEST(PixelAreasTest, HoldsEveryAreaGivenInAFewRectangles) {
  constexpr int kApart = 10;
  constexpr int kMany = 40;
  struct Case {
    const char* name;
    std::vector<PixelRect> given;
    size_t most;  // rectangles kept
  };
  std::vector<PixelRect> scattered;
  for (int i = 0; i < kMany; ++i) scattered.push_back({i * kApart, (i % 3) * kApart, 2, 2});
  const std::vector<Case> cases = {
      {"apart", {{0, 0, 2, 2}, {kApart, kApart, 2, 2}}, 2},
      {"one inside another", {{0, 0, 8, 8}, {2, 2, 2, 2}}, 1},
      {"one around another", {{2, 2, 2, 2}, {0, 0, 8, 8}}, 1},
      {"empty", {{4, 4, 0, 3}}, 0},
      {"too many", scattered, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PixelAreas areas;
    for (const PixelRect& area : c.given) areas.Add(area);
    const int wide = kMany * kApart;
    const std::vector<PixelRect> kept = areas.Within(wide, wide);
    EXPECT_LE(kept.size(), c.most);
    for (const PixelRect& area : c.given) {
      if (IsEmpty(area)) continue;
      const bool held = std::ranges::any_of(
          kept, [&](const PixelRect& rect) { return Intersection(rect, area) == area; });
      EXPECT_TRUE(held) << area.x << "," << area.y;
    }
  }
}

// What a clear of depth lets wait is taken from, area by area, as draws reach it. Neither what
// stays nor what is taken may grow beyond the areas given: a merge there could wipe a depth that a
// draw has written since.
TEST(PixelAreasTest, TakingPartsLeavesExactlyTheRest) {
  constexpr int kSide = 64;
  constexpr int kSquares = 16;  // as many as are kept
  PixelAreas areas;
  std::vector<PixelRect> given;
  for (int i = 0; i < kSquares; ++i) given.push_back({(i % 4) * 16, (i / 4) * 16, 6, 6});
  for (const PixelRect& area : given) areas.Add(area);
  // Through the middle of the lowest row, which leaves two strips of each of its squares.
  constexpr PixelRect kReach = {0, 2, kSide, 2};
  std::vector<PixelRect> taken = areas.TakeWithin(kReach);
  for (const PixelRect& left : areas.Within(kSide, kSide)) {
    EXPECT_TRUE(IsEmpty(Intersection(left, kReach))) << left.x << "," << left.y;
    taken.push_back(left);
  }

  const auto inAny = [](const std::vector<PixelRect>& rects, int x, int y) {
    return std::ranges::any_of(rects, [&](const PixelRect& r) {
      return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
    });
  };
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      EXPECT_EQ(inAny(taken, x, y), inAny(given, x, y)) << x << "," << y;
    }
  }
}

// A clear of a part of the depth, under a clip that keeps the stencil, sets the depth to the far
// end of the range there, as a clear of the whole does, and leaves the colour as it was. The draw
// that meets the clear paints nothing.
TEST_F(GlGpuTest, AClearOfPartOfTheDepthKeepsTheColour) {
  constexpr float kHalfPixel = 0.5f;  // off the pixel grid, the clip goes into the stencil buffer
  constexpr Color kInvisible = {0, 0, 1, 0};
  constexpr RenderState kMayWriteDepth = {
      .alphaTest = AlphaTest::Visible, .blending = Blending::Off, .depthWrite = true};
  Square(kHalfPixel, kHalfPixel, kSize / 2, 0, kBlack, {.stencil = Stencil::WriteOne});
  Square(2, 2, 2, kNear, kRed, kWritesDepth);
  gpu_->Clear({.depth = true});
  Square(0, 0, kSize, kFar, kInvisible, kMayWriteDepth);
  EXPECT_EQ(At(3, 3), kRed);
  Square(0, 0, kSize, kDepthRange, kGreen, {.stencil = Stencil::TestNonZero});
  EXPECT_EQ(At(3, 3), kGreen);
}

// A new screen size clears the screen's new buffers whole, which must reach neither the colour nor
// the depth of the target bound meanwhile, and must leave that target bound.
TEST_F(GlGpuTest, ANewScreenSizeLeavesTheBoundTargetAsItWasAndTheScreenTransparent) {
  Square(0, 0, kSize, kNear, kRed, kWritesDepth);
  gpu_->SetScreenSize(2 * kSize, kSize);
  EXPECT_EQ(At(3, 3), kRed);
  Square(0, 0, kSize, kFar, kGreen, {.blending = Blending::Off});
  EXPECT_EQ(At(3, 3), kRed);
  gpu_->BindTarget(nullptr);
  EXPECT_EQ(At(2 * kSize - 1, 0), kTransparent);
}

// A hole in one of as many areas as are kept leaves strips around it that cannot all stay.
TEST(PixelAreasTest, DroppingAPartGivesBackWhatFindsNoRoom) {
  constexpr int kSide = 64;
  constexpr int kSquares = 16;
  PixelAreas areas;
  std::vector<PixelRect> given;
  for (int i = 0; i < kSquares; ++i) given.push_back({(i % 4) * 16, (i / 4) * 16, 6, 6});
  for (const PixelRect& area : given) areas.Add(area);
  constexpr PixelRect kHole = {2, 2, 2, 2};
  std::vector<PixelRect> kept = areas.DropWithin(kHole);
  EXPECT_FALSE(kept.empty());
  for (const PixelRect& left : areas.Within(kSide, kSide)) kept.push_back(left);

  const auto inAny = [](const std::vector<PixelRect>& rects, int x, int y) {
    return std::ranges::any_of(rects, [&](const PixelRect& r) {
      return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
    });
  };
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const bool dropped = inAny({kHole}, x, y);
      EXPECT_EQ(inAny(kept, x, y), inAny(given, x, y) && !dropped) << x << "," << y;
    }
  }
}

// Two quads in one call that write depth over a target whose depth was cleared after a nearer
// square covered it. Side by side, neither can hide the other, so the call needs no clear; where
// they overlap, the test decides between them and the clear must come first.
TEST_F(GlGpuTest, QuadsOfOneCallThatDoNotOverlapNeedNoClearBeneathThem) {
  constexpr int kWhole = kSize * kSize;
  constexpr float kHalf = kSize / 2;
  constexpr int kOverlap = 4;
  constexpr Color kBlue = {0, 0, 1, 1};
  struct Case {
    const char* name;
    float secondLeft;
    int64_t pixels;
    Color overlap;  // at the first pixel of the second quad
  };
  const std::vector<Case> cases = {
      {"side by side", kHalf, kWhole, kBlue},
      {"overlapping", kHalf - kOverlap, kWhole + kWhole + kOverlap * kSize, kGreen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Square(0, 0, kSize, kNear, kBlack, kWritesDepth);
    gpu_->Clear({.depth = true});
    gpu_->Flush();
    gpu_->TakeFilledPixels();
    const float secondRight = kSize;
    const std::vector<Vertex> corners = {{0, 0, kNear, 0, 0, kGreen},
                                         {kHalf, 0, kNear, 0, 0, kGreen},
                                         {kHalf, kSize, kNear, 0, 0, kGreen},
                                         {0, kSize, kNear, 0, 0, kGreen},
                                         {c.secondLeft, 0, kFar, 0, 0, kBlue},
                                         {secondRight, 0, kFar, 0, 0, kBlue},
                                         {secondRight, kSize, kFar, 0, 0, kBlue},
                                         {c.secondLeft, kSize, kFar, 0, 0, kBlue}};
    const std::vector<uint32_t> indices = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    gpu_->Draw({.vertices = corners, .indices = indices, .state = kWritesDepth});
    gpu_->Flush();
    int64_t pixels = 0;
    for (const TargetFill& fill : gpu_->TakeFilledPixels()) pixels += fill.pixels;
    EXPECT_EQ(pixels, c.pixels);
    EXPECT_EQ(At(int(c.secondLeft), 2), c.overlap);
    EXPECT_EQ(At(kSize - 1, 2), kBlue);
    gpu_->Clear({.depth = true});
  }
}

TEST_F(GlGpuTest, AClearOfDepthAloneKeepsTheStencilThatAClipHasSet) {
  // Off the pixel grid, the clip goes into the stencil buffer.
  constexpr float kHalfPixel = 0.5f;
  Square(kHalfPixel, kHalfPixel, kSize / 2, 0, kBlack, {.stencil = Stencil::WriteOne});
  Square(0, 0, kSize, kNear, kRed, kWritesDepth);
  gpu_->Clear({.depth = true});
  Square(0, 0, kSize, kFar, kGreen, {.stencil = Stencil::TestNonZero, .depthWrite = true});
  EXPECT_EQ(At(2, 2), kGreen);
  EXPECT_EQ(At(12, 12), kRed);

  // After a clear of the stencil, nothing passes its test.
  gpu_->Clear({.depth = true, .stencil = true});
  Square(0, 0, kSize, kFar, kBlack, {.stencil = Stencil::TestNonZero});
  EXPECT_EQ(At(12, 12), kRed);
}

TEST_F(GlGpuTest, AClipRectangleHoldsAcrossOtherTargetsAndUnderAMask) {
  Square(0, 0, kSize / 2, 0, kBlack, {.stencil = Stencil::WriteOne});
  Square(kSize / 2, 0, kSize / 2, 0, kBlack, {.stencil = Stencil::WriteOne});
  gpu_->BindTarget(gpu_->CreateRenderTarget(kSize, kSize));
  gpu_->Clear({.color = kBlack, .depth = true, .stencil = true});
  gpu_->BindTarget(target_);
  Square(0, 0, kSize, 0, kRed, {.stencil = Stencil::TestNonZero});
  EXPECT_EQ(At(2, 2), kRed);
  EXPECT_EQ(At(12, 2), kRed);
  EXPECT_EQ(At(2, 12), kBlack);

  Square(0, 0, kSize / 4, 0, kBlack, {.stencil = Stencil::WriteZero});
  Square(0, 0, kSize, 0, kGreen, {.stencil = Stencil::TestNonZero});
  EXPECT_EQ(At(2, 2), kRed);
  EXPECT_EQ(At(6, 6), kGreen);
  EXPECT_EQ(At(12, 12), kBlack);
}

TEST_F(GlGpuTest, CountsThePixelsThatEachTargetHasFilled) {
  constexpr int kWhole = kSize * kSize;
  constexpr int kBlurred = kWhole / 16 * 2 + kWhole;
  constexpr RenderState kPlain = {.blending = Blending::Off, .depthTest = false};
  struct Case {
    const char* name;
    std::function<void()> draw;
    int64_t pixels;
    int64_t cleared = 0;
    int64_t copied = 0;
  };
  const std::vector<Case> cases = {
      {"a square inside", [&] { Square(2, 2, 4, 0, kRed, kPlain); }, 16},
      {"half beyond the edge", [&] { Square(kSize - 2, 0, 4, 0, kRed, kPlain); }, 8},
      {"wholly outside", [&] { Square(kSize + 1, 0, 4, 0, kRed, kPlain); }, 0},
      {"a clear of colour", [&] { gpu_->Clear({.color = kBlack}); }, kWhole, kWhole},
      {"a blur: three passes", [&] { gpu_->Blur(); }, kBlurred, 0, kBlurred},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gpu_->Flush();
    gpu_->TakeFilledPixels();
    c.draw();
    gpu_->Flush();  // a clear is counted when it happens
    TargetFill sum;
    for (const TargetFill& fill : gpu_->TakeFilledPixels()) {
      sum.pixels += fill.pixels;
      sum.cleared += fill.cleared;
      sum.copied += fill.copied;
    }
    EXPECT_EQ(sum.pixels, c.pixels);
    EXPECT_EQ(sum.cleared, c.cleared);
    EXPECT_EQ(sum.copied, c.copied);
  }
}

// A clear waits for the next draw, and is left out where that draw paints every pixel over.
TEST_F(GlGpuTest, AClearIsLeftOutWhereTheNextDrawPaintsOver) {
  constexpr int kWhole = kSize * kSize;
  constexpr Color kHalfGreen = {0, 1, 0, 0.5f};
  constexpr RenderState kPlain = {.blending = Blending::Off, .depthTest = false};
  constexpr RenderState kBlended = {.blending = Blending::Alpha, .depthTest = false};
  struct Case {
    const char* name;
    float size;
    Color color;
    RenderState state;
    Color corner;  // the pixels at the right, top and bottom
    int64_t pixels;
  };
  const std::vector<Case> cases = {
      {"covered", kSize, kGreen, kPlain, kGreen, kWhole},
      {"covered by an opaque blend", kSize, kGreen, kBlended, kGreen, kWhole},
      {"a quarter covered", kSize / 2, kGreen, kPlain, kRed, kWhole},
      {"covered off the pixel grid", kSize + 0.5f, kGreen, kPlain, kGreen, kWhole},
      {"seen through", kSize, kHalfGreen, kBlended, {0.5f, 0.5f, 0, 1}, 2 * kWhole},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gpu_->TakeFilledPixels();
    gpu_->Clear({.color = kRed});
    Square(0, 0, c.size, 0, c.color, c.state);
    int64_t pixels = 0;
    for (const TargetFill& fill : gpu_->TakeFilledPixels()) pixels += fill.pixels;
    EXPECT_EQ(pixels, c.pixels);
    for (const int y : {0, kSize - 1}) {
      const Color corner = At(kSize - 1, y);
      EXPECT_NEAR(corner.r, c.corner.r, 0.01f);
      EXPECT_NEAR(corner.g, c.corner.g, 0.01f);
    }
  }
  // With nothing drawn after it, a clear still happens.
  gpu_->Clear({.color = kRed});
  EXPECT_EQ(At(0, 0), kRed);
}

// A clear of the whole target, and then an area that cuts the draws, and a draw that paints all
// of it over: the clear is written outside the area only.
TEST_F(GlGpuTest, AClearBeforeADrawAreaIsLeftOutWhereADrawInsideItPaintsOver) {
  constexpr int kHalf = kSize / 2;
  constexpr int kWhole = kSize * kSize;
  constexpr RenderState kPlain = {.blending = Blending::Off, .depthTest = false};
  gpu_->Flush();
  gpu_->TakeFilledPixels();
  gpu_->Clear({.color = kRed});
  gpu_->SetDrawArea(PixelRect{0, 0, kHalf, kSize});
  Square(0, 0, kSize, 0, kGreen, kPlain);
  gpu_->SetDrawArea(std::nullopt);
  gpu_->Flush();
  int64_t pixels = 0;
  for (const TargetFill& fill : gpu_->TakeFilledPixels()) pixels += fill.pixels;
  EXPECT_EQ(pixels, kWhole);
  EXPECT_EQ(At(2, 2), kGreen);
  EXPECT_EQ(At(12, 12), kRed);

  // With nothing drawn inside, the whole is cleared still.
  gpu_->Clear({.color = kBlack});
  gpu_->SetDrawArea(PixelRect{0, 0, kHalf, kSize});
  gpu_->SetDrawArea(std::nullopt);
  EXPECT_EQ(At(2, 2), kBlack);
  EXPECT_EQ(At(12, 12), kBlack);
}

TEST_F(GlGpuTest, ADrawAreaCutsDrawsAndClearsUntilAnotherTargetIsBound) {
  constexpr int kHalf = kSize / 2;
  constexpr RenderState kPlain = {.blending = Blending::Off, .depthTest = false};
  gpu_->Flush();
  gpu_->TakeFilledPixels();
  gpu_->SetDrawArea(PixelRect{0, 0, kHalf, kHalf});
  Square(0, 0, kSize, 0, kRed, kPlain);
  gpu_->Clear({.color = kGreen});
  gpu_->Flush();
  int64_t pixels = 0;
  for (const TargetFill& fill : gpu_->TakeFilledPixels()) pixels += fill.pixels;
  EXPECT_EQ(pixels, 2 * kHalf * kHalf);
  EXPECT_EQ(At(2, 2), kGreen);
  EXPECT_EQ(At(12, 12), kBlack);

  gpu_->BindTarget(nullptr);
  gpu_->BindTarget(target_);
  Square(0, 0, kSize, 0, kRed, kPlain);
  EXPECT_EQ(At(12, 12), kRed);
}

// A draw sets only the GL state that differs from the draw before it, unless something else has
// set GL state between them: a clear cut to another area leaves its own scissor behind, and a draw
// with the settings of the draw before it must not be cut to it.
TEST_F(GlGpuTest, AClearBetweenTwoDrawsOfOneAreaLeavesTheSecondCutToItsOwnArea) {
  constexpr int kHalf = kSize / 2;
  constexpr RenderState kPlain = {.blending = Blending::Off, .depthTest = false};
  const PixelRect left = {0, 0, kHalf, kSize};
  const PixelRect bottomRight = {kHalf, 0, kHalf, kHalf};
  gpu_->SetDrawArea(left);
  Square(0, 0, kSize, 0, kRed, kPlain);
  gpu_->SetDrawArea(bottomRight);
  gpu_->Clear({.color = kGreen});
  gpu_->SetDrawArea(left);
  Square(0, 0, kSize, 0, kGreen, kPlain);
  gpu_->Flush();
  EXPECT_EQ(At(2, 12), kGreen);
  EXPECT_EQ(At(12, 2), kGreen);
  EXPECT_EQ(At(12, 12), kBlack);
}

// Draws stream their geometry into buffers that start at 64 kilobytes, grow for a draw larger than
// that, and are renewed once full. Draws before, between and after two large meshes, which
// take each path, land where they were put.
TEST_F(GlGpuTest, DrawsLandWhereTheyArePutWhenTheirGeometryOutgrowsItsBuffers) {
  constexpr RenderState kPlain = {.blending = Blending::Off, .depthTest = false};
  constexpr float kHalf = kSize / 2;
  // Four megabytes of vertices and 700 kilobytes of indices, each time the same quad.
  constexpr int kLayers = 30'000;
  constexpr int kSmallDraws = 8;
  const auto drawSmall = [&](float left, float bottom, const Color& color) {
    for (int draw = 0; draw < kSmallDraws; ++draw) {
      Square(left, bottom, kHalf, 0, color, kPlain);
      gpu_->Flush();
    }
  };
  const auto drawLarge = [&](float left, float bottom, const Color& color) {
    std::vector<Vertex> corners;
    std::vector<uint32_t> indices;
    for (int layer = 0; layer < kLayers; ++layer) {
      const auto first = static_cast<uint32_t>(corners.size());
      for (const auto& [x, y] : {std::pair{0.f, 0.f}, {kHalf, 0.f}, {kHalf, kHalf}, {0.f, kHalf}}) {
        corners.push_back({left + x, bottom + y, 0, 0, 0, color});
      }
      for (const uint32_t index : kQuad) indices.push_back(first + index);
    }
    gpu_->Draw({.vertices = corners, .indices = indices, .state = kPlain});
    gpu_->Flush();
  };
  drawSmall(0, 0, kRed);
  drawLarge(kHalf, 0, kGreen);
  drawSmall(0, kHalf, kGreen);
  drawLarge(kHalf, kHalf, kRed);
  drawSmall(0, 0, kGreen);
  EXPECT_EQ(At(2, 2), kGreen);
  EXPECT_EQ(At(12, 2), kGreen);
  EXPECT_EQ(At(2, 12), kGreen);
  EXPECT_EQ(At(12, 12), kRed);
}

// The fixture's clear and all before the first call go uncounted; from then on every fill counts.
TEST_F(GlGpuTest, CountsNothingUntilTheFigureIsFirstTaken) {
  constexpr RenderState kPlain = {.blending = Blending::Off, .depthTest = false};
  Square(0, 0, kSize, 0, kRed, kPlain);
  gpu_->Flush();
  EXPECT_TRUE(gpu_->TakeFilledPixels().empty());
  Square(0, 0, kSize, 0, kGreen, kPlain);
  gpu_->Flush();
  const std::vector<TargetFill> fills = gpu_->TakeFilledPixels();
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].pixels, kSize * kSize);
}

TEST_F(GlGpuTest, CountsTheScreenApartFromATarget) {
  gpu_->TakeFilledPixels();
  gpu_->Clear({.color = kBlack});
  gpu_->BindTarget(nullptr);
  gpu_->Clear({.color = kBlack});
  gpu_->Flush();
  const std::vector<TargetFill> fills = gpu_->TakeFilledPixels();
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_FALSE(fills[0].isScreen);
  EXPECT_TRUE(fills[1].isScreen);
  EXPECT_EQ(fills[1].pixels, kSize * kSize);
  EXPECT_TRUE(gpu_->TakeFilledPixels().empty());
}

// Squares of one state that follow one another go to the renderer as one draw, and each draw
// counts for the target that it went into.
TEST_F(GlGpuTest, CountsTheDrawsGivenToTheRendererForEachTarget) {
  constexpr RenderState kReplaces = {.blending = Blending::Off, .depthTest = false};
  constexpr RenderState kBlends = {.blending = Blending::Alpha, .depthTest = false};
  gpu_->TakeFilledPixels();
  Square(0, 0, 4, 0, kRed, kReplaces);
  Square(4, 0, 4, 0, kGreen, kReplaces);
  Square(8, 0, 4, 0, kRed, kBlends);
  gpu_->BindTarget(nullptr);
  Square(0, 0, 4, 0, kRed, kReplaces);
  gpu_->Flush();
  const std::vector<TargetFill> fills = gpu_->TakeFilledPixels();
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_EQ(fills[0].draws, 2);
  EXPECT_EQ(fills[1].draws, 1);
}

// Of the draws, those that a shared texture could have joined to the one before: a change of
// texture alone, and not one that changes the blending with it.
TEST_F(GlGpuTest, CountsTheDrawsThatFollowAChangeOfTextureAlone) {
  constexpr RenderState kReplaces = {
      .colorSource = ColorSource::Texture, .blending = Blending::Off, .depthTest = false};
  constexpr RenderState kBlends = {
      .colorSource = ColorSource::Texture, .blending = Blending::Alpha, .depthTest = false};
  const TexturePtr first = gpu_->CreateTexture(1, 1);
  const TexturePtr second = gpu_->CreateTexture(1, 1);
  gpu_->TakeFilledPixels();
  Square(0, 0, 4, 0, kRed, kReplaces, nullptr, first.get());
  Square(4, 0, 4, 0, kRed, kReplaces, nullptr, second.get());
  Square(8, 0, 4, 0, kRed, kBlends, nullptr, first.get());
  Square(12, 0, 4, 0, kRed, kBlends, nullptr, first.get());
  gpu_->Flush();
  const std::vector<TargetFill> fills = gpu_->TakeFilledPixels();
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].draws, 3);
  EXPECT_EQ(fills[0].drawsAfterATextureAlone, 1);
}

// Of a target that the CPU composes, only the pixels that the work really changed go to the
// renderer, and each upload counts for the target with the pixels that it carried.
TEST(ComposedUploadsTest, CountsTheUploadsOfThePixelsThatTheWorkChanged) {
  constexpr int kTarget = 64;
  constexpr float kSquare = 4;
  constexpr RenderState kPlain = {.blending = Blending::Off, .depthTest = false};
  const std::unique_ptr<Gpu> gpu = MakeHeadlessGlGpu(kTarget, kTarget);
  const TexturePtr target = gpu->CreateRenderTarget(kTarget, kTarget);
  const auto uploadsOfAFrame = [&](float left) {
    const std::array<Vertex, 4> corners = {{{left, 4, 0, 0, 0, kRed},
                                            {left + kSquare, 4, 0, 0, 0, kRed},
                                            {left + kSquare, 4 + kSquare, 0, 0, 0, kRed},
                                            {left, 4 + kSquare, 0, 0, 0, kRed}}};
    gpu->BindTarget(target);
    gpu->Clear({.color = kBlack, .depth = true, .stencil = true});
    gpu->Draw({.vertices = corners, .indices = kQuad, .state = kPlain});
    gpu->BindTarget(nullptr);
    gpu->FinishFrame();
    TargetFill sum;
    for (const TargetFill& fill : gpu->TakeFilledPixels()) {
      EXPECT_FALSE(fill.isScreen && fill.uploads > 0);
      sum.uploads += fill.uploads;
      sum.uploaded += fill.uploaded;
    }
    return std::pair{sum.uploads, sum.uploaded};
  };
  gpu->TakeFilledPixels();
  const auto [firstUploads, firstPixels] = uploadsOfAFrame(4);
  EXPECT_GE(firstUploads, 1);
  EXPECT_EQ(firstPixels, kTarget * kTarget);     // a new target shows the clear everywhere
  using Uploads = std::pair<int64_t, int64_t>;   // their number, and the pixels that they carried
  EXPECT_EQ(uploadsOfAFrame(4), Uploads(0, 0));  // the frame is as the last one
  // The square moves by its own width: the box of what changed is twice as wide as it.
  EXPECT_EQ(uploadsOfAFrame(kSquare + 4), Uploads(1, 2 * kSquare * kSquare));
}

}  // namespace
}  // namespace platform
