#include "platform/gpu/page_area.h"
#include "platform/gpu/gl/gl_gpu.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace platform {
namespace {

constexpr int kScreen = 4;
constexpr RenderState kTextured = {
    .colorSource = ColorSource::Texture, .blending = Blending::Off, .depthTest = false};
constexpr std::array<uint32_t, 6> kQuad = {0, 1, 2, 0, 2, 3};
const std::vector<uint8_t> kRedTexel = {255, 0, 0, 255};
const std::vector<uint8_t> kGreenTexel = {0, 255, 0, 255};

// A page of two texels side by side, each the area of a picture, and a screen that shows the page
// stretched over it.
class PageAreaTest : public testing::Test {
 protected:
  // True when the frame is shown.
  bool DrawPage() {
    const std::array<Vertex, 4> corners = {{{0, 0, 0, 0, 0},
                                            {kScreen, 0, 0, 1, 0},
                                            {kScreen, kScreen, 0, 1, 1},
                                            {0, kScreen, 0, 0, 1}}};
    gpu_->Clear({.color = Color{0, 0, 0, 1}});
    gpu_->Draw({.vertices = corners, .indices = kQuad, .texture = page_.get(), .state = kTextured});
    return gpu_->FinishFrame();
  }

  std::vector<uint8_t> ScreenAt(int x) { return gpu_->ReadPixels({x, 0, 1, 1}); }

  std::unique_ptr<Gpu> gpu_ = MakeHeadlessGlGpu(kScreen, kScreen);
  TexturePtr page_ = gpu_->CreateTexture(2, 1);
  PageArea left_{page_, {0, 0, 1, 1}};
  PageArea right_{page_, {1, 0, 1, 1}};
};

TEST_F(PageAreaTest, AnUploadIntoAnAreaNotYetSampledLeavesWhatWasDrawnAsItWas) {
  left_.Upload(kRedTexel);
  left_.NoteSampled();
  EXPECT_TRUE(DrawPage());
  EXPECT_FALSE(DrawPage());

  right_.Upload(kGreenTexel);
  EXPECT_FALSE(DrawPage()) << "the page's colour changed where nothing had sampled it";

  // Once sampled, an area's upload changes what the page shows.
  right_.NoteSampled();
  right_.Upload(kRedTexel);
  EXPECT_TRUE(DrawPage());
  EXPECT_EQ(ScreenAt(0), kRedTexel);
  EXPECT_EQ(ScreenAt(kScreen - 1), kRedTexel);
}

// Draws sampled the texel for a picture that had it before, so the frame must not pass for the
// last one.
TEST_F(PageAreaTest, AnAreaSampledBeforeChangesWhatThePageShowsWithItsFirstUpload) {
  left_.Upload(kRedTexel);
  left_.NoteSampled();
  EXPECT_TRUE(DrawPage());
  PageArea again(page_, {0, 0, 1, 1}, true);
  again.Upload(kGreenTexel);
  EXPECT_TRUE(DrawPage());
  EXPECT_EQ(ScreenAt(0), kGreenTexel);
}

TEST_F(PageAreaTest, TakesItsPixelsAtItsPlaceOnThePage) {
  left_.Upload(kGreenTexel);
  right_.Upload(kRedTexel);
  EXPECT_TRUE(DrawPage());
  EXPECT_EQ(ScreenAt(0), kGreenTexel);
  EXPECT_EQ(ScreenAt(kScreen - 1), kRedTexel);
  EXPECT_THROW(PageArea(page_, {1, 0, 2, 1}), std::invalid_argument);
}

}  // namespace
}  // namespace platform
