/*
 * Draws coloured squares through a headless Gpu and reads single pixels back, to check how depth,
 * stencil and clears act on one another. Each case starts from a black target with depth and
 * stencil cleared, and its steps build on what the earlier draws left in those buffers.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/engine/gpu.h"

namespace platform {
namespace {

constexpr int kSize = 16;
constexpr float kNear = -1000;
constexpr float kFar = 1000;
constexpr Color kBlack = {0, 0, 0, 1};
constexpr Color kRed = {1, 0, 0, 1};
constexpr Color kGreen = {0, 1, 0, 1};
constexpr std::array<uint32_t, 6> kQuad = {0, 1, 2, 0, 2, 3};

// Depth and stencil are kept on a render target of their own, drawn with plain coloured quads.
class GlGpuTest : public testing::Test {
 protected:
  GlGpuTest()
      : gpu_(MakeHeadlessGlGpu(kSize, kSize)), target_(gpu_->CreateRenderTarget(kSize, kSize)) {
    gpu_->BindTarget(target_);
    gpu_->Clear({.color = kBlack, .depth = true, .stencil = true});
  }

  // A square from (left, bottom), y upward, at the depth `z`.
  void Square(float left, float bottom, float size, float z, const Color& color,
              const RenderState& state, const Transform* transform = nullptr) {
    const std::array<Vertex, 4> corners = {{{left, bottom, z, 0, 0, color},
                                            {left + size, bottom, z, 0, 0, color},
                                            {left + size, bottom + size, z, 0, 0, color},
                                            {left, bottom + size, z, 0, 0, color}}};
    gpu_->Draw({.vertices = corners, .indices = kQuad, .state = state, .transform = transform});
  }

  // Bytes 0 and 255 become exactly 0 and 1, so the result can be compared with the colour
  // constants for equality.
  Color At(int x, int y) {
    const std::vector<uint8_t> rgba = gpu_->ReadPixels({x, y, 1, 1});
    const auto channel = [&](int i) { return rgba[i] / 255.0f; };
    return {channel(0), channel(1), channel(2), channel(3)};
  }

  // Declared before the target, which the constructor creates from it.
  std::unique_ptr<Gpu> gpu_;
  TexturePtr target_;
};

constexpr RenderState kWritesDepth = {.blending = Blending::Off, .depthWrite = true};

TEST_F(GlGpuTest, AClearOfDepthReachesWhereATransformMovedADraw) {
  Transform moved = kIdentityTransform;
  // Elements 12 and 13 hold the translation, so the square from 0 to 4 lands on 8 to 12, around
  // the pixel read at (10, 10).
  moved[12] = 8;  // x
  moved[13] = 8;  // y
  Square(0, 0, 4, kNear, kRed, kWritesDepth, &moved);
  // If this cleared only the corner where the untransformed square lies, the near red would still
  // hide the far green at (10, 10).
  gpu_->Clear({.depth = true});
  Square(0, 0, kSize, kFar, kGreen, kWritesDepth);
  EXPECT_EQ(At(10, 10), kGreen);

  // Without a clear the nearer square still hides the farther one.
  Square(8, 8, 4, kNear, kRed, kWritesDepth);
  Square(0, 0, kSize, kFar, kGreen, kWritesDepth);
  EXPECT_EQ(At(10, 10), kRed);
  EXPECT_EQ(At(2, 2), kGreen);
}

TEST_F(GlGpuTest, AClearOfDepthAloneKeepsTheStencilThatAClipHasSet) {
  // Off the pixel grid, the clip goes into the stencil buffer.
  constexpr float kHalfPixel = 0.5f;
  Square(kHalfPixel, kHalfPixel, kSize / 2, 0, kBlack, {.stencil = Stencil::WriteOne});
  Square(0, 0, kSize, kNear, kRed, kWritesDepth);
  // Takes away the red square's near depth, which would hide the green, but must leave the clip's
  // ones in the stencil: green then shows at (2, 2), inside the clip, and red stays at (12, 12),
  // outside it.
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
  // Two squares of 8 side by side make one clip of 16 by 8, the half with y below 8.
  Square(0, 0, kSize / 2, 0, kBlack, {.stencil = Stencil::WriteOne});
  Square(kSize / 2, 0, kSize / 2, 0, kBlack, {.stencil = Stencil::WriteOne});
  gpu_->BindTarget(gpu_->CreateRenderTarget(kSize, kSize));
  // Clears the other target's stencil; the clip of the first must still hold once that is bound
  // again.
  gpu_->Clear({.color = kBlack, .depth = true, .stencil = true});
  gpu_->BindTarget(target_);
  Square(0, 0, kSize, 0, kRed, {.stencil = Stencil::TestNonZero});
  EXPECT_EQ(At(2, 2), kRed);
  EXPECT_EQ(At(12, 2), kRed);
  EXPECT_EQ(At(2, 12), kBlack);

  // Cuts a hole of 4 by 4 out of the clip. Green then skips (2, 2), which stays red, as the
  // cutting square does not paint its own black; (6, 6) is still within the clip and turns green.
  Square(0, 0, kSize / 4, 0, kBlack, {.stencil = Stencil::WriteZero});
  Square(0, 0, kSize, 0, kGreen, {.stencil = Stencil::TestNonZero});
  EXPECT_EQ(At(2, 2), kRed);
  EXPECT_EQ(At(6, 6), kGreen);
  EXPECT_EQ(At(12, 12), kBlack);
}

}  // namespace
}  // namespace platform
