#include "platform/gpu/held/redraw_damage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/gpu/basic_gpu.h"
#include "platform/gpu/held/held_frame_gpu.h"

namespace platform {
namespace {

constexpr int kScreenSize = 64;
constexpr int kTargetSize = 32;
constexpr Color kBlack = {0, 0, 0, 1};
constexpr std::array<uint32_t, 6> kQuad = {0, 1, 2, 0, 2, 3};
constexpr RenderState kOpaque = {.blending = Blending::Off, .depthTest = false};
constexpr RenderState kTextured = {
    .colorSource = ColorSource::Texture, .blending = Blending::Off, .depthTest = false};

// Holds nothing, but knows which of its texels are opaque, as a GPU's textures do.
class NotingTexture final : public Texture {
 public:
  NotingTexture(int width, int height) : Texture(width, height, /*isRenderTarget=*/false) {}
  void Upload(const PixelRect& area, std::span<const uint8_t> rgba) override {
    NoteUpload(area, rgba);
  }
};

// Notes what reaches it: each draw by the left edges of its triangles, and each redraw area. Of
// a screen that is drawn whole every frame, nothing is noted.
class RecordingGpu final : public BasicGpu {
 public:
  RecordingGpu(std::vector<std::string>& calls, bool keepsScreen)
      : BasicGpu(kScreenSize, kScreenSize), calls_(calls), keepsScreen_(keepsScreen) {}

  TexturePtr CreateTexture(int width, int height) override {
    return std::make_shared<NotingTexture>(width, height);
  }
  TexturePtr CreateRenderTarget(int width, int height) override {
    return textures_->CreateRenderTarget(width, height);
  }
  int MaxTextureSize() const override { return kScreenSize; }
  void BindTarget(TexturePtr target) override {
    BasicGpu::BindTarget(std::move(target));
    redrawArea_.reset();
  }
  void Clear(const ClearRequest&) override { Note("clear"); }
  // Each triangle by the left edge of its first corner, once for the triangles in a row that share
  // it, as the two of a quad do.
  void Draw(const DrawCall& call) override {
    std::string note = "draw";
    std::optional<int> last;
    const size_t cornerCount = call.indices.empty() ? call.vertices.size() : call.indices.size();
    for (size_t first = 0; first < cornerCount; first += 3) {
      const size_t corner = call.indices.empty() ? first : call.indices[first];
      const int left = static_cast<int>(call.vertices[corner].x);
      if (left != last) note += " " + std::to_string(left);
      last = left;
    }
    Note(note);
  }
  // Once for each change, as a GPU that holds the area sees it.
  void SetRedrawArea(const std::optional<PixelRect>& area) override {
    if (area == redrawArea_) return;
    redrawArea_ = area;
    if (area) {
      Note("area " + std::to_string(area->x) + " " + std::to_string(area->y) + " " +
           std::to_string(area->width) + " " + std::to_string(area->height));
    }
  }
  void SetGuiGroup(const std::optional<PixelRect>&) override {}
  // With the number of its quads.
  void DrawGui(const Texture&, std::span<const GuiQuad> quads, bool, const Color&) override {
    Note("gui " + std::to_string(quads.size()));
  }
  void Blur() override {}
  std::vector<uint8_t> ReadPixels(const PixelRect& area) override {
    return std::vector<uint8_t>(ByteCount(area));
  }
  void Flush() override {}
  bool KeepsScreen() const override { return keepsScreen_; }

 private:
  void Note(const std::string& call) {
    if (BoundTarget() || keepsScreen_) calls_.push_back(call);
  }

  std::vector<std::string>& calls_;
  bool keepsScreen_ = false;
  std::optional<PixelRect> redrawArea_;
  // Makes the textures, which hold nothing.
  std::unique_ptr<Gpu> textures_ = MakeNullGpu(kScreenSize, kScreenSize);
};

// Frames of one render target, drawn as the game draws one: cleared whole, then squares.
class RedrawTest : public testing::Test {
 protected:
  RedrawTest()
      : gpu_(HoldFrames([this](const BeforeUpload&) {
          return std::make_unique<RecordingGpu>(calls_, /*keepsScreen=*/false);
        })),
        target_(gpu_->CreateRenderTarget(kTargetSize, kTargetSize)) {}

  struct Square {
    float left = 0;
    float bottom = 0;
    float size = 4;
  };

  // The calls that reached the GPU below for the target.
  std::vector<std::string> DrawFrame(const std::vector<Square>& squares, bool clears = true) {
    calls_.clear();
    gpu_->BindTarget(target_);
    if (clears) gpu_->Clear({.color = kBlack, .depth = true, .stencil = true});
    for (const Square& square : squares) Draw(square, kOpaque, nullptr);
    gpu_->BindTarget(nullptr);
    gpu_->Clear({.color = kBlack});
    gpu_->FinishFrame();
    return calls_;
  }

  void Draw(const Square& square, const RenderState& state, const Texture* texture) {
    const float right = square.left + square.size;
    const float top = square.bottom + square.size;
    const std::array<Vertex, 4> corners = {{{square.left, square.bottom, 0, 0, 0},
                                            {right, square.bottom, 0, 1, 0},
                                            {right, top, 0, 1, 1},
                                            {square.left, top, 0, 0, 1}}};
    gpu_->Draw({.vertices = corners, .indices = kQuad, .texture = texture, .state = state});
  }

  std::vector<std::string> calls_;
  std::unique_ptr<Gpu> gpu_;
  TexturePtr target_;
};

using Calls = std::vector<std::string>;

// Squares drawn one after another with the same settings reach the GPU below as one draw.
TEST_F(RedrawTest, OnlyWhereChangedWorkReachesIsDrawnAgain) {
  const Calls whole = {"clear", "draw 2 20"};
  EXPECT_EQ(DrawFrame({{2, 2}, {20, 20}}), whole);
  EXPECT_EQ(DrawFrame({{2, 2}, {20, 20}}), Calls{}) << "no change";
  // The square moved from 2..6 to 4..8: both places, with a pixel's margin for rounding.
  EXPECT_EQ(DrawFrame({{4, 2}, {20, 20}}), (Calls{"area 1 1 8 6", "clear", "draw 4"}));
  // An inserted square redraws its own place, with the squares that meet it.
  EXPECT_EQ(DrawFrame({{4, 2}, {6, 4}, {20, 20}}), (Calls{"area 5 3 6 6", "clear", "draw 4 6"}));
  // Each of two changes apart is redrawn on its own.
  EXPECT_EQ(DrawFrame({{4, 2}, {6, 4}, {21, 20}}), (Calls{"area 19 19 7 6", "clear", "draw 21"}));
}

// One draw of many sprites: each area takes only the sprites that meet it.
TEST_F(RedrawTest, EachAreaDrawsOnlyTheTrianglesThatMeetIt) {
  const auto drawSprites = [&](const std::vector<Square>& squares) {
    calls_.clear();
    std::vector<Vertex> corners;
    std::vector<uint32_t> indices;
    for (const Square& square : squares) {
      const auto first = static_cast<uint32_t>(corners.size());
      const float right = square.left + square.size;
      const float top = square.bottom + square.size;
      corners.insert(corners.end(), {{square.left, square.bottom, 0},
                                     {right, square.bottom, 0},
                                     {right, top, 0},
                                     {square.left, top, 0}});
      for (const uint32_t corner : kQuad) indices.push_back(first + corner);
    }
    gpu_->BindTarget(target_);
    gpu_->Clear({.color = kBlack, .depth = true, .stencil = true});
    gpu_->Draw({.vertices = corners, .indices = indices, .state = kOpaque});
    gpu_->BindTarget(nullptr);
    gpu_->FinishFrame();
    return calls_;
  };
  EXPECT_EQ(drawSprites({{2, 2}, {12, 2}, {24, 24}}), (Calls{"clear", "draw 2 12 24"}));
  // The first and last move; the middle one lies in neither area. Both areas are entered first,
  // and then each piece of work goes into each area it meets.
  EXPECT_EQ(drawSprites({{3, 2}, {12, 2}, {25, 24}}),
            (Calls{"area 1 1 7 6", "area 23 23 7 6", "area 1 1 7 6", "clear", "area 23 23 7 6",
                   "clear", "area 1 1 7 6", "draw 3", "area 23 23 7 6", "draw 25"}));
}

// Quads of one GUI draw may lie far apart, as the texts of a run do: the draw goes only into the
// areas that one of its quads meets, not into all that the box around them meets.
TEST_F(RedrawTest, AGuiDrawGoesOnlyIntoTheAreasThatItsQuadsMeet) {
  const TexturePtr glyphs = gpu_->CreateTexture(4, 4);
  // Measured from the top left corner: one quad near the top left, one near the bottom right.
  constexpr std::array<GuiQuad, 2> kApart = {{{.left = 2, .top = 2, .right = 6, .bottom = 6},
                                              {.left = 24, .top = 24, .right = 28, .bottom = 28}}};
  const auto drawFrame = [&](const Square& square) {
    calls_.clear();
    gpu_->BindTarget(target_);
    gpu_->Clear({.color = kBlack, .depth = true, .stencil = true});
    Draw(square, kOpaque, nullptr);
    gpu_->DrawGui(*glyphs, kApart, /*alphaBlend=*/true);
    gpu_->BindTarget(nullptr);
    gpu_->FinishFrame();
    return calls_;
  };
  EXPECT_EQ(drawFrame({12, 12}), (Calls{"clear", "draw 12", "gui 2"}));
  // The square between the quads moves.
  EXPECT_EQ(drawFrame({13, 12}), (Calls{"area 11 11 7 6", "clear", "draw 13"}));
  // The square moves from there to under the second quad, and both places are redrawn as one area.
  EXPECT_EQ(drawFrame({24, 2}), (Calls{"area 12 1 17 16", "clear", "draw 24", "gui 2"}));
}

TEST_F(RedrawTest, ATargetThatDoesNotStartCleared) {
  DrawFrame({{2, 2}, {20, 20}}, /*clears=*/false);
  // What it held before shows through, so nothing says which pixels stayed.
  EXPECT_EQ(DrawFrame({{4, 2}, {20, 20}}, /*clears=*/false), (Calls{"draw 4 20"}));
}

// A target whose colour is not cleared keeps the pixels that the last frame changed, and a
// translucent sprite drawn again over them would blend anew: they are redrawn, with all that the
// sprites colour, unless an opaque backdrop paints them over first, as one of two quads, or in
// front of a depth drawn before it. A textured backdrop, blended and alpha tested as the store's
// is, paints over where it samples opaque texels, and where it lies behind a nearer depth that
// came with an opaque colour, but not through a clear hole or behind a translucent sprite's depth.
TEST_F(RedrawTest, ABackdropStopsTheLastChangeFromCarryingOver) {
  constexpr RenderState kBackdrop = {.blending = Blending::Off, .depthWrite = true};
  constexpr RenderState kTranslucent = {
      .colorSource = ColorSource::Texture, .blending = Blending::Alpha, .depthTest = false};
  constexpr RenderState kTexturedBackdrop = {
      .colorSource = ColorSource::Texture, .alphaTest = AlphaTest::Visible, .depthWrite = true};
  constexpr float kNearer = -100;
  constexpr float kFarther = 100;
  constexpr uint8_t kClear = 0;
  constexpr uint8_t kHalf = 128;
  constexpr uint8_t kWhole = 255;
  const TexturePtr sprite = gpu_->CreateTexture(4, 4);
  // 4 x 4 texels of one alpha, but for the bottom left texel's.
  const auto picture = [&](uint8_t alpha, uint8_t cornerAlpha) {
    const TexturePtr texture = gpu_->CreateTexture(4, 4);
    std::vector<uint8_t> rgba(4 * 4 * 4, kWhole);
    for (size_t texel = 0; texel < 4 * 4; ++texel) rgba[texel * 4 + 3] = alpha;
    rgba[3] = cornerAlpha;
    texture->Upload(rgba);
    return texture;
  };
  const TexturePtr opaque = picture(kWhole, kWhole);
  const TexturePtr holed = picture(kWhole, kClear);
  const TexturePtr halfClear = picture(kHalf, kHalf);
  const auto textured = [&](const PixelRect& area, float depth, const TexturePtr& texture) {
    const auto left = static_cast<float>(area.x);
    const auto bottom = static_cast<float>(area.y);
    const auto right = static_cast<float>(area.x + area.width);
    const auto top = static_cast<float>(area.y + area.height);
    const std::array<Vertex, 4> corners = {{{left, bottom, depth, 0, 0},
                                            {right, bottom, depth, 1, 0},
                                            {right, top, depth, 1, 1},
                                            {left, top, depth, 0, 1}}};
    gpu_->Draw({.vertices = corners,
                .indices = kQuad,
                .texture = texture.get(),
                .state = kTexturedBackdrop});
  };
  const PixelRect wholeTarget = {0, 0, kTargetSize, kTargetSize};
  const PixelRect nearTheFirstSquare = {0, 0, 12, 12};
  const auto quadOver = [](float left, float right, float depth) {
    return std::array<Vertex, 4>{{{left, 0, depth},
                                  {right, 0, depth},
                                  {right, kTargetSize, depth},
                                  {left, kTargetSize, depth}}};
  };
  const auto backdropInTwoQuads = [&] {
    const std::array<Vertex, 4> left = quadOver(0, kTargetSize / 2, 0);
    const std::array<Vertex, 4> right = quadOver(kTargetSize / 2, kTargetSize, 0);
    std::vector<Vertex> corners(left.begin(), left.end());
    corners.insert(corners.end(), right.begin(), right.end());
    const std::vector<uint32_t> indices = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    gpu_->Draw({.vertices = corners, .indices = indices, .state = kBackdrop});
  };
  const auto backdropInFront = [&] {
    const std::array<Vertex, 4> behind = {
        {{28, 28, kFarther}, {30, 28, kFarther}, {30, 30, kFarther}, {28, 30, kFarther}}};
    gpu_->Draw({.vertices = behind, .indices = kQuad, .state = kBackdrop});
    const std::array<Vertex, 4> whole = quadOver(0, kTargetSize, 0);
    gpu_->Draw({.vertices = whole, .indices = kQuad, .state = kBackdrop});
  };
  struct Case {
    const char* what;
    std::function<void()> backdrop;
    Calls lastFrame;
  };
  const auto squareInFront = [&](const TexturePtr& texture) {
    return [&, texture] {
      textured(nearTheFirstSquare, kNearer, texture);
      textured(wholeTarget, kFarther, opaque);
    };
  };
  const Case cases[] = {
      {"none", [] {}, {"area 3 1 23 24", "clear", "draw 4 21"}},
      {"in two quads", backdropInTwoQuads, {"area 19 19 7 6", "clear", "draw 16", "draw 21"}},
      {"in front", backdropInFront, {"area 19 19 7 6", "clear", "draw 0", "draw 21"}},
      {"textured",
       [&] { textured(wholeTarget, 0, opaque); },
       {"area 19 19 7 6", "clear", "draw 0", "draw 21"}},
      // The hole, the bottom left texel's 8 x 8 pixels, is drawn again in every frame.
      {"textured, with a hole",
       [&] { textured(wholeTarget, 0, holed); },
       {"area 0 0 8 8", "area 19 19 7 6", "area 0 0 8 8", "clear", "area 19 19 7 6", "clear",
        "area 0 0 8 8", "draw 0", "area 19 19 7 6", "draw 0", "area 0 0 8 8", "draw 4",
        "area 19 19 7 6", "draw 21"}},
      {"textured, behind an opaque square",
       squareInFront(opaque),
       {"area 19 19 7 6", "clear", "draw 0", "draw 21"}},
      // Where the square may have written its depth, with a pixel's margin.
      {"textured, behind a translucent square",
       squareInFront(halfClear),
       {"area 0 0 13 13", "area 19 19 7 6", "area 0 0 13 13", "clear", "area 19 19 7 6", "clear",
        "area 0 0 13 13", "draw 0", "draw 0", "area 19 19 7 6", "draw 0", "area 0 0 13 13",
        "draw 4", "area 19 19 7 6", "draw 21"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    const TexturePtr target = gpu_->CreateRenderTarget(kTargetSize, kTargetSize);
    const auto drawFrame = [&](const std::vector<Square>& squares) {
      calls_.clear();
      gpu_->BindTarget(target);
      gpu_->Clear({.depth = true, .stencil = true});
      test.backdrop();
      for (const Square& square : squares) Draw(square, kTranslucent, sprite.get());
      gpu_->BindTarget(nullptr);
      gpu_->FinishFrame();
      return calls_;
    };
    drawFrame({{2, 2}, {20, 20}});
    drawFrame({{4, 2}, {20, 20}});
    EXPECT_EQ(drawFrame({{4, 2}, {21, 20}}), test.lastFrame);
  }
}

// A layer that comes between two others clears the depth first, which changes only what the
// layer before it wrote there: the frame is redrawn there and around the new layer's square.
TEST_F(RedrawTest, ALayerThatComesReachesOnlyAsFarAsTheDepthBeforeIt) {
  constexpr RenderState kDepthWriting = {.blending = Blending::Off, .depthWrite = true};
  const auto drawLayers = [&](bool withNewLayer) {
    calls_.clear();
    gpu_->BindTarget(target_);
    gpu_->Clear({.color = kBlack, .depth = true, .stencil = true});
    Draw({2, 2}, kDepthWriting, nullptr);
    if (withNewLayer) {
      gpu_->Clear({.depth = true});
      Draw({20, 20}, kOpaque, nullptr);
    }
    Draw({12, 2}, kOpaque, nullptr);
    gpu_->BindTarget(nullptr);
    gpu_->FinishFrame();
    return calls_;
  };
  drawLayers(false);
  // The new clear runs where the first square wrote its depth, and is left out beside it.
  EXPECT_EQ(drawLayers(true),
            (Calls{"area 1 1 6 6", "area 19 19 6 6", "area 1 1 6 6", "clear", "area 19 19 6 6",
                   "clear", "area 1 1 6 6", "draw 2", "clear", "area 19 19 6 6", "draw 20"}));
}

TEST_F(RedrawTest, AFrameHandedOverInItsMiddleMakesTheNextWhole) {
  DrawFrame({{2, 2}, {20, 20}});
  gpu_->BindTarget(target_);
  gpu_->Clear({.color = kBlack, .depth = true, .stencil = true});
  Draw({4, 2}, kOpaque, nullptr);
  gpu_->ReadPixels({0, 0, 1, 1});
  Draw({20, 20}, kOpaque, nullptr);
  gpu_->BindTarget(nullptr);
  gpu_->FinishFrame();
  EXPECT_EQ(DrawFrame({{6, 2}, {20, 20}}), (Calls{"clear", "draw 6 20"}));
  EXPECT_EQ(DrawFrame({{6, 2}, {20, 20}}), Calls{});
}

// A second target shows the first, scaled to twice its size, beside a square of its own.
TEST_F(RedrawTest, ASampledTargetCarriesItsChangeThroughTheDrawThatShowsIt) {
  const TexturePtr shown = gpu_->CreateRenderTarget(kScreenSize, kScreenSize);
  const auto drawBoth = [&](float left) {
    calls_.clear();
    gpu_->BindTarget(target_);
    gpu_->Clear({.color = kBlack, .depth = true, .stencil = true});
    Draw({left, 2}, kOpaque, nullptr);
    gpu_->BindTarget(shown);
    gpu_->Clear({.color = kBlack, .depth = true, .stencil = true});
    Draw({0, 0, 2 * kTargetSize}, kTextured, target_.get());
    Draw({40, 40}, kOpaque, nullptr);
    gpu_->BindTarget(nullptr);
    gpu_->FinishFrame();
    return calls_;
  };
  drawBoth(2);
  // The square's move, 1..9 across with its margin, is doubled: the pixels whose centres take
  // those texels. A smooth filter takes the texels beside them too, so a texel's margin is added.
  EXPECT_EQ(drawBoth(4),
            (Calls{"area 1 1 8 6", "clear", "draw 4", "area 2 2 16 12", "clear", "draw 0"}));
  target_->SetFilter(TextureFilter::Linear);
  drawBoth(2);
  EXPECT_EQ(drawBoth(4),
            (Calls{"area 1 1 8 6", "clear", "draw 4", "area 0 0 21 17", "clear", "draw 0"}));
}

using Areas = std::vector<PixelRect>;
constexpr PixelRect kWholeScreen = {0, 0, kScreenSize, kScreenSize};

// The same frames on a screen that keeps its colours from one frame to the next. What a frame
// redrew of the screen is what the window needs to show of it.
TEST(ScreenRedrawTest, AScreenThatKeepsItsColoursIsRedrawnOnlyWhereChanged) {
  std::vector<std::string> calls;
  const std::unique_ptr<Gpu> gpu = HoldFrames([&](const BeforeUpload&) {
    return std::make_unique<RecordingGpu>(calls, /*keepsScreen=*/true);
  });
  const TexturePtr copy = gpu->CreateRenderTarget(kTargetSize, kTargetSize);
  const auto square = [&](float left) {
    const std::array<Vertex, 4> corners = {
        {{left, 2, 0}, {left + 4, 2, 0}, {left + 4, 6, 0}, {left, 6, 0}}};
    gpu->Draw({.vertices = corners, .indices = kQuad, .state = kOpaque});
  };
  struct Frame {
    float left = 2;
    bool copiesFirst = false;  // the screen, before the square beside it
  };
  const auto drawFrame = [&](const Frame& frame) {
    calls.clear();
    gpu->Clear({.color = kBlack, .depth = true, .stencil = true});
    square(frame.left);
    if (frame.copiesFirst) dynamic_cast<BasicGpu&>(*gpu).CopyScreenTo(*copy);
    square(40);
    gpu->FinishFrame();
    return calls;
  };
  // The two squares are one draw, unless the copy comes between them.
  const Calls whole = {"clear", "draw 4 40"};
  drawFrame({});
  EXPECT_EQ(gpu->RedrawnScreenAreas(), Areas{kWholeScreen});
  EXPECT_EQ(drawFrame({.left = 4}), (Calls{"area 1 1 8 6", "clear", "draw 4"}));
  EXPECT_EQ(gpu->RedrawnScreenAreas(), (Areas{{1, 1, 8, 6}}));
  gpu->ForgetShownFrame();
  EXPECT_EQ(drawFrame({.left = 4}), whole) << "the picture shown was lost";
  EXPECT_EQ(gpu->RedrawnScreenAreas(), Areas{kWholeScreen});
  EXPECT_EQ(drawFrame({.left = 4, .copiesFirst = true}), (Calls{"clear", "draw 4", "draw 40"}));
  EXPECT_EQ(gpu->RedrawnScreenAreas(), Areas{kWholeScreen});
  EXPECT_EQ(drawFrame({.left = 2}), (Calls{"area 1 1 8 6", "clear", "draw 2"}));
  EXPECT_EQ(gpu->RedrawnScreenAreas(), (Areas{{1, 1, 8, 6}}));
}

// A screen that is not kept, or one handed over in the middle of its frame, is drawn whole.
TEST(ScreenRedrawTest, AScreenDrawnWholeIsRedrawnWhole) {
  for (const bool keepsScreen : {false, true}) {
    SCOPED_TRACE(keepsScreen ? "kept, handed over" : "not kept");
    std::vector<std::string> calls;
    const std::unique_ptr<Gpu> gpu = HoldFrames(
        [&](const BeforeUpload&) { return std::make_unique<RecordingGpu>(calls, keepsScreen); });
    for (const float left : {2.0f, 4.0f}) {
      const std::array<Vertex, 4> corners = {
          {{left, 2, 0}, {left + 4, 2, 0}, {left + 4, 6, 0}, {left, 6, 0}}};
      gpu->Clear({.color = kBlack, .depth = true, .stencil = true});
      if (keepsScreen) gpu->ReadPixels({0, 0, 1, 1});
      gpu->Draw({.vertices = corners, .indices = kQuad, .state = kOpaque});
      EXPECT_TRUE(gpu->FinishFrame());
      EXPECT_EQ(gpu->RedrawnScreenAreas(), Areas{kWholeScreen});
    }
  }
}

TEST(MatchWorkTest, PairsTheLongestCommonRun) {
  const auto list = [](std::vector<uint64_t> digests) {
    std::vector<DrawnWork> work;
    for (const uint64_t digest : digests) work.push_back({digest, {}});
    return work;
  };
  struct Case {
    std::vector<uint64_t> before;
    std::vector<uint64_t> now;
    std::vector<bool> beforeMatched;
    std::vector<bool> nowMatched;
  };
  const Case cases[] = {
      {{1, 2, 3}, {1, 2, 3}, {true, true, true}, {true, true, true}},
      {{1, 2, 3}, {1, 9, 3}, {true, false, true}, {true, false, true}},
      {{1, 2, 3}, {1, 2, 9, 3}, {true, true, true}, {true, true, false, true}},
      {{1, 2, 3}, {1, 3}, {true, false, true}, {true, true}},
      {{1, 1, 2}, {1, 2, 1, 2}, {true, true, true}, {true, false, true, true}},
      {{}, {1}, {}, {false}},
  };
  const auto asBools = [](const std::vector<uint8_t>& matched) {
    return std::vector<bool>(matched.begin(), matched.end());
  };
  for (const Case& test : cases) {
    const WorkMatch match = MatchWork(list(test.before), list(test.now));
    EXPECT_EQ(asBools(match.beforeMatched), test.beforeMatched);
    EXPECT_EQ(asBools(match.nowMatched), test.nowMatched);
  }
}

// Lists that differ too often for the shortest script are still matched where they agree.
TEST(MatchWorkTest, ListsThatDifferEverywhereStillPairWhatTheyShare) {
  constexpr uint64_t kChanges = kMostEdits;
  std::vector<DrawnWork> before;
  std::vector<DrawnWork> now;
  for (uint64_t nth = 0; nth < kChanges; ++nth) {
    before.push_back({nth, {}});
    now.push_back({nth, {}});
    before.push_back({2 * kChanges + nth, {}});
    now.push_back({3 * kChanges + nth, {}});
  }
  const WorkMatch match = MatchWork(before, now);
  for (size_t nth = 0; nth < before.size(); ++nth) {
    const bool shared = nth % 2 == 0;
    EXPECT_EQ(match.beforeMatched[nth] == 1, shared) << nth;
    EXPECT_EQ(match.nowMatched[nth] == 1, shared) << nth;
  }
}

// Each pixel of the target, by whether some area of the settled damage holds it, and no pixel in
// two areas.
std::vector<int> CoverOf(const Damage& damage, int width, int height) {
  std::vector<int> cover(size_t(width) * height);
  for (const PixelRect& area : damage.Areas()) {
    for (int y = area.y; y < area.y + area.height; ++y) {
      for (int x = area.x; x < area.x + area.width; ++x) ++cover[size_t(y) * width + x];
    }
  }
  return cover;
}

TEST(DamageTest, KeepsChangesApartAndCloseToWhatChanged) {
  constexpr int kTile = Damage::kTileSize;
  struct Case {
    const char* what;
    std::vector<PixelRect> added;
    std::vector<PixelRect> areas;
  };
  const Case cases[] = {
      {"apart", {{5, 5, 4, 4}, {300, 200, 4, 4}}, {{5, 5, 4, 4}, {300, 200, 4, 4}}},
      {"in one tile", {{2, 2, 4, 4}, {kTile - 6, kTile - 6, 4, 4}}, {{2, 2, kTile - 4, kTile - 4}}},
      {"across a tile's side", {{kTile - 2, 5, 4, 4}}, {{kTile - 2, 5, 4, 4}}},
      {"down a column of tiles",
       {{5, kTile - 2, 4, 4}, {7, 3 * kTile, 4, 4}},
       {{5, kTile - 2, 4, 4}, {7, 3 * kTile, 4, 4}}},
      {"a run and the same run next",
       {{5, 5, 2 * kTile, 2 * kTile}},
       {{5, 5, 2 * kTile, 2 * kTile}}},
      {"cut to the target",
       {{-10, -10, 20, 20}, {390, 290, 20, 20}},
       {{0, 0, 10, 10}, {390, 290, 10, 10}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    Damage damage(400, 300);
    for (const PixelRect& area : test.added) damage.Add(area);
    damage.Settle();
    EXPECT_EQ(std::vector(damage.Areas().begin(), damage.Areas().end()), test.areas);
  }
}

// The areas that a reach meets, found by testing each.
std::vector<uint32_t> AreasMetOneByOne(const Damage& damage, const PixelRect& reach) {
  std::vector<uint32_t> met;
  for (uint32_t area = 0; area < damage.Areas().size(); ++area) {
    if (!IsEmpty(Intersection(damage.Areas()[area], reach))) met.push_back(area);
  }
  return met;
}

// Sprites scattered over many tiles, some overlapping and some across tiles' sides: every pixel
// added is redrawn once. A few stay near what was added; a crowd is joined into few enough areas,
// those that lie closest first, so that one on the floors of a store seen from afar is redrawn
// near what changed. The areas that each sprite's reach meets are found as by testing them all.
TEST(DamageTest, ScatteredChangesAreEachRedrawnOnce) {
  constexpr int kWidth = 720;
  constexpr int kHeight = 960;
  constexpr int kFloors = 20;
  constexpr int kFloorHeight = 44;
  const auto scattered = [](int nth) {
    return PixelRect{(nth * 97) % (kWidth - 20), (nth * 53) % (kHeight - 30), 16, 26};
  };
  const auto onFloors = [](int nth) {
    const int floor = (nth * 7) % kFloors;
    return PixelRect{(nth * 131) % (kWidth - 10), kFloorHeight * (floor + 1) + nth % 3, 8, 13};
  };
  struct Case {
    const char* what;
    std::function<PixelRect(int)> sprite;
    int sprites = 0;
    double mostRedrawnPerChanged = 0;
  };
  const Case cases[] = {
      {"a few", scattered, 40, 2},
      {"a crowd", scattered, 400, 10},
      {"a crowd on floors", onFloors, 200, 6},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    Damage damage(kWidth, kHeight);
    std::vector<bool> changed(size_t(kWidth) * kHeight);
    for (int nth = 0; nth < test.sprites; ++nth) {
      const PixelRect sprite = test.sprite(nth);
      damage.Add(sprite);
      for (int y = sprite.y; y < sprite.y + sprite.height; ++y) {
        for (int x = sprite.x; x < sprite.x + sprite.width; ++x)
          changed[size_t(y) * kWidth + x] = true;
      }
    }
    damage.Settle();
    EXPECT_LE(damage.Areas().size(), Damage::kMostAreas);
    const std::vector<int> cover = CoverOf(damage, kWidth, kHeight);
    EXPECT_LE(*std::ranges::max_element(cover), 1) << "areas overlap";
    for (size_t pixel = 0; pixel < cover.size(); ++pixel) {
      if (!changed[pixel]) continue;
      ASSERT_EQ(cover[pixel], 1) << pixel % kWidth << " " << pixel / kWidth;
    }
    const auto redrawn = static_cast<double>(std::ranges::count(cover, 1));
    EXPECT_LT(redrawn, test.mostRedrawnPerChanged * double(std::ranges::count(changed, true)));
    std::vector<uint32_t> met;
    for (int nth = 0; nth < test.sprites; ++nth) {
      damage.AreasMeeting(test.sprite(nth), met);
      ASSERT_EQ(met, AreasMetOneByOne(damage, test.sprite(nth))) << nth;
    }
  }
}

// Past the most areas, areas are merged however far apart they lie, each change within one; as
// many as are allowed are not.
TEST(DamageTest, AreasFarApartAreMergedPastTheMostAreasToo) {
  constexpr int kSquaresToASide = 9;
  constexpr int kSpacing = 200;
  constexpr int kSquare = 64;
  constexpr int kSide = kSquaresToASide * kSpacing;
  constexpr size_t kSquares = kSquaresToASide * kSquaresToASide;
  std::vector<PixelRect> squares;
  for (int row = 0; row < kSquaresToASide; ++row) {
    for (int column = 0; column < kSquaresToASide; ++column) {
      squares.push_back({column * kSpacing, row * kSpacing, kSquare, kSquare});
    }
  }
  Damage allowingAll(kSide, kSide, kSquares);
  for (const PixelRect& square : squares) allowingAll.Add(square);
  allowingAll.Settle();
  EXPECT_EQ(allowingAll.Areas().size(), kSquares);
  Damage damage(kSide, kSide);
  for (const PixelRect& square : squares) damage.Add(square);
  damage.Settle();
  EXPECT_LE(damage.Areas().size(), Damage::kMostAreas);
  std::vector<uint32_t> met;
  for (const PixelRect& square : squares) {
    damage.AreasMeeting(square, met);
    ASSERT_EQ(met.size(), 1u) << square.x << " " << square.y;
    EXPECT_EQ(Intersection(damage.Areas()[met.front()], square), square);
  }
}

// Within a tile, damage keeps the box around what was added, so what lies inside that box in every
// tile it meets adds nothing.
TEST(DamageTest, HoldsWhatLiesWithinTheBoxOfEachTileItMeets) {
  constexpr int kTile = Damage::kTileSize;
  Damage damage(400, 300);
  damage.Add({2, 2, 2, 2});
  damage.Add({8, 8, 2, 2});
  damage.Add({kTile - 4, 4, 8, 4});
  EXPECT_TRUE(damage.Holds({4, 4, 4, 4})) << "between two changes of one tile";
  EXPECT_FALSE(damage.Holds({4, 4, 4, 10})) << "beyond their box";
  EXPECT_TRUE(damage.Holds({kTile - 2, 5, 4, 2})) << "across a tile's side";
  EXPECT_FALSE(damage.Holds({100, 100, 1, 1})) << "in a clean tile";
  EXPECT_TRUE(damage.Holds({500, 5, 4, 4})) << "beside the target";
}

TEST(DamageTest, NearlyAllIsWhole) {
  Damage damage(100, 100);
  damage.Add({0, 0, 100, 90});
  damage.Settle();
  EXPECT_TRUE(damage.IsWhole());
  std::vector<uint32_t> met;
  damage.AreasMeeting({50, 50, 1, 1}, met);
  EXPECT_EQ(met, std::vector<uint32_t>{0});
}

TEST(DamageTest, FindsTheAreasThatAReachMeets) {
  constexpr int kTile = Damage::kTileSize;
  constexpr int kSide = 16 * kTile;
  Damage damage(kSide, kSide);
  damage.Add({4, 4, 4, 4});
  damage.Add({12 * kTile, 8, 4, 4});
  damage.Add({4, 12 * kTile, 4, 4});
  damage.Settle();
  ASSERT_EQ(damage.Areas().size(), 3u);
  struct Case {
    PixelRect reach;
    std::vector<uint32_t> met;
  };
  const Case cases[] = {
      {{0, 0, kSide, kSide}, {0, 1, 2}},
      {{0, 0, kSide, 10}, {0, 1}},
      {{0, 0, kSide, 6}, {0}},
      {{10, 10, 4, 4}, {}},  // in the tile of an area, beside its box
      {{-20, -20, 10, 10}, {}},
  };
  std::vector<uint32_t> met;
  for (const Case& test : cases) {
    damage.AreasMeeting(test.reach, met);
    EXPECT_EQ(met, test.met) << test.reach.x << " " << test.reach.y << " " << test.reach.height;
  }
}

// Squares of side 4 at these left edges along y = 4, as one draw of quads.
struct Quads {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
};
Quads QuadsAt(const std::vector<float>& lefts) {
  constexpr float kBottom = 4;
  constexpr float kSide = 4;
  Quads quads;
  for (const float left : lefts) {
    const auto first = static_cast<uint32_t>(quads.vertices.size());
    quads.vertices.insert(quads.vertices.end(), {{left, kBottom},
                                                 {left + kSide, kBottom},
                                                 {left + kSide, kBottom + kSide},
                                                 {left, kBottom + kSide}});
    for (const uint32_t corner : kQuad) quads.indices.push_back(first + corner);
  }
  return quads;
}

// The left edges of quads, one for each quad's first corner.
std::vector<float> LeftsOf(std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
  std::vector<float> lefts;
  for (size_t first = 0; first < indices.size(); first += kQuad.size()) {
    lefts.push_back(vertices[indices[first]].x);
  }
  return lefts;
}

std::vector<float> LeftsIn(const TrianglesByArea& sorted, size_t area) {
  return LeftsOf(sorted.VerticesIn(area), sorted.IndicesIn(area));
}

std::vector<float> LeftsMet(const TrianglesByArea& sorted) {
  return LeftsOf(sorted.metVertices, sorted.metIndices);
}

// Each area takes the quads that meet it, in the draw's order, with its corners numbered afresh,
// and so do all areas together, each quad once; a sorter and its result used again for a smaller
// draw keep nothing of the last.
TEST(TriangleSorterTest, SortsEachAreasTrianglesAndKeepsNothingOfTheLastDraw) {
  constexpr int kWidth = 400;
  constexpr int kHeight = 300;
  constexpr float kFarRight = 12 * Damage::kTileSize;
  Damage damage(kWidth, kHeight);
  damage.Add({4, 4, 4, 4});
  damage.Add({int(kFarRight), 4, 4, 4});
  damage.Settle();
  ASSERT_EQ(damage.Areas().size(), 2u);
  TriangleSorter sorter;
  TrianglesByArea sorted;

  const Quads many = QuadsAt({2, 100, kFarRight - 2, 5});
  ASSERT_TRUE(sorter.Sort(many.vertices, many.indices, kIdentityTransform, kWidth, kHeight, damage,
                          sorted));
  EXPECT_EQ(LeftsIn(sorted, 0), (std::vector<float>{2, 5}));
  EXPECT_EQ(LeftsIn(sorted, 1), std::vector<float>{kFarRight - 2});
  EXPECT_EQ(sorted.VerticesIn(0).size(), 8u);
  EXPECT_EQ(*std::ranges::max_element(sorted.IndicesIn(1)), 3u);
  EXPECT_FALSE(sorted.AllIn(0));
  EXPECT_EQ(LeftsMet(sorted), (std::vector<float>{2, kFarRight - 2, 5}));
  EXPECT_EQ(sorted.metVertices.size(), 12u);

  const Quads one = QuadsAt({kFarRight});
  ASSERT_TRUE(
      sorter.Sort(one.vertices, one.indices, kIdentityTransform, kWidth, kHeight, damage, sorted));
  EXPECT_TRUE(sorted.IndicesIn(0).empty());
  EXPECT_EQ(LeftsIn(sorted, 1), std::vector<float>{kFarRight});
  EXPECT_TRUE(std::ranges::equal(sorted.IndicesIn(1), kQuad));
  EXPECT_TRUE(sorted.AllIn(1));
  EXPECT_EQ(LeftsMet(sorted), std::vector<float>{kFarRight});

  Quads beyond = QuadsAt({2});
  beyond.indices.back() = 4;
  EXPECT_FALSE(sorter.Sort(beyond.vertices, beyond.indices, kIdentityTransform, kWidth, kHeight,
                           damage, sorted));
}

}  // namespace
}  // namespace platform
