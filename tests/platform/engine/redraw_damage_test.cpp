#include "platform/engine/redraw_damage.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/basic_gpu.h"
#include "platform/engine/held_frame_gpu.h"

namespace platform {
namespace {

constexpr int kScreenSize = 64;
constexpr int kTargetSize = 32;
constexpr Color kBlack = {0, 0, 0, 1};
constexpr std::array<uint32_t, 6> kQuad = {0, 1, 2, 0, 2, 3};
constexpr RenderState kOpaque = {.blending = Blending::Off, .depthTest = false};
constexpr RenderState kTextured = {
    .colorSource = ColorSource::Texture, .blending = Blending::Off, .depthTest = false};

class FakeTexture final : public Texture {
 public:
  FakeTexture(int width, int height, bool isRenderTarget)
      : Texture(width, height, isRenderTarget) {}
  void Upload(const PixelRect&, std::span<const uint8_t>) override {}
};

// Notes what reaches it: each draw by the left edge of its first vertex, and each redraw area. Of
// a screen that is drawn whole every frame, nothing is noted.
class RecordingGpu final : public BasicGpu {
 public:
  RecordingGpu(std::vector<std::string>& calls, bool keepsScreen)
      : BasicGpu(kScreenSize, kScreenSize), calls_(calls), keepsScreen_(keepsScreen) {}

  TexturePtr CreateTexture(int width, int height) override {
    return std::make_shared<FakeTexture>(width, height, false);
  }
  TexturePtr CreateRenderTarget(int width, int height) override {
    return std::make_shared<FakeTexture>(width, height, true);
  }
  int MaxTextureSize() const override { return kScreenSize; }
  void Clear(const ClearRequest&) override { Note("clear"); }
  void Draw(const DrawCall& call) override {
    Note("draw " + std::to_string(static_cast<int>(call.vertices.front().x)));
  }
  void SetRedrawArea(const std::optional<PixelRect>& area) override {
    if (area) {
      Note("area " + std::to_string(area->x) + " " + std::to_string(area->y) + " " +
           std::to_string(area->width) + " " + std::to_string(area->height));
    }
  }
  void SetGuiGroup(const std::optional<PixelRect>&) override {}
  void DrawGui(const Texture&, std::span<const GuiQuad>, bool, const Color&) override {}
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

TEST_F(RedrawTest, OnlyWhereChangedWorkReachesIsDrawnAgain) {
  const Calls whole = {"clear", "draw 2", "draw 20"};
  EXPECT_EQ(DrawFrame({{2, 2}, {20, 20}}), whole);
  EXPECT_EQ(DrawFrame({{2, 2}, {20, 20}}), Calls{}) << "no change";
  // The square moved from 2..6 to 4..8: both places, with a pixel's margin for rounding.
  EXPECT_EQ(DrawFrame({{4, 2}, {20, 20}}), (Calls{"area 1 1 8 6", "clear", "draw 4"}));
  // An inserted square redraws its own place, with the squares that meet it.
  EXPECT_EQ(DrawFrame({{4, 2}, {6, 4}, {20, 20}}),
            (Calls{"area 5 3 6 6", "clear", "draw 4", "draw 6"}));
  // Each of two changes apart is redrawn on its own.
  EXPECT_EQ(DrawFrame({{4, 2}, {6, 4}, {21, 20}}), (Calls{"area 19 19 7 6", "clear", "draw 21"}));
}

TEST_F(RedrawTest, ATargetThatDoesNotStartCleared) {
  DrawFrame({{2, 2}, {20, 20}}, /*clears=*/false);
  // What it held before shows through, so nothing says which pixels stayed.
  EXPECT_EQ(DrawFrame({{4, 2}, {20, 20}}, /*clears=*/false), (Calls{"draw 4", "draw 20"}));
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
  EXPECT_EQ(DrawFrame({{6, 2}, {20, 20}}), (Calls{"clear", "draw 6", "draw 20"}));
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
  // The square's move, 1..9 across with its margin, is doubled, and a texel's margin is added.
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
  const Calls whole = {"clear", "draw 4", "draw 40"};
  drawFrame({});
  EXPECT_EQ(gpu->RedrawnScreenAreas(), Areas{kWholeScreen});
  EXPECT_EQ(drawFrame({.left = 4}), (Calls{"area 1 1 8 6", "clear", "draw 4"}));
  EXPECT_EQ(gpu->RedrawnScreenAreas(), (Areas{{1, 1, 8, 6}}));
  gpu->ForgetShownFrame();
  EXPECT_EQ(drawFrame({.left = 4}), whole) << "the picture shown was lost";
  EXPECT_EQ(gpu->RedrawnScreenAreas(), Areas{kWholeScreen});
  EXPECT_EQ(drawFrame({.left = 4, .copiesFirst = true}), whole);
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
  for (const Case& test : cases) {
    const WorkMatch match = MatchWork(list(test.before), list(test.now));
    EXPECT_EQ(match.beforeMatched, test.beforeMatched);
    EXPECT_EQ(match.nowMatched, test.nowMatched);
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
    EXPECT_EQ(match.beforeMatched[nth], shared) << nth;
    EXPECT_EQ(match.nowMatched[nth], shared) << nth;
  }
}

TEST(DamageTest, SettlesIntoAFewRectanglesThatDoNotOverlap) {
  Damage damage(100, 100);
  for (int nth = 0; nth < 10; ++nth) damage.Add({nth * 9, nth * 9, 4, 4});
  damage.Add({0, 0, 6, 6});
  damage.Settle();
  ASSERT_LE(damage.Areas().size(), Damage::kMostSettled);
  for (size_t i = 0; i < damage.Areas().size(); ++i) {
    for (size_t j = i + 1; j < damage.Areas().size(); ++j) {
      EXPECT_TRUE(IsEmpty(Intersection(damage.Areas()[i], damage.Areas()[j])));
    }
  }
  int64_t area = 0;
  for (const PixelRect& kept : damage.Areas()) area += int64_t(kept.width) * kept.height;
  EXPECT_LT(area, 100 * 100 / 2) << "scattered changes stay apart";

  Damage nearlyAll(100, 100);
  nearlyAll.Add({0, 0, 100, 90});
  nearlyAll.Settle();
  EXPECT_TRUE(nearlyAll.IsWhole());
}

}  // namespace
}  // namespace platform
