// How a window whose frames are copied from its back buffer shows them on the X server, on a
// server of the test's own with Mesa's renderer: only the rectangles that the GPU says a frame
// redrew, and the whole frame after an expose or a resize.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/clock/clock.h"
#include "platform/gpu/basic_gpu.h"
#include "platform/gpu/gl/gl_gpu.h"
#include "platform/window/glx_sub_buffer_copy.h"
#include "platform/window/window.h"
#include "tests/support/x_display.h"

// Last, since it defines common words as macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using platform::Color;
using platform::GetGpu;
using platform::Gpu;
using platform::PixelRect;
using Rgb = std::array<uint8_t, 3>;

constexpr const char* kTitle = "Copied";
constexpr int kWidth = 240;
constexpr int kHeight = 320;
constexpr Color kRed = {1, 0, 0, 1};
constexpr Color kGreen = {0, 1, 0, 1};
constexpr Color kBlue = {0, 0, 1, 1};
constexpr Rgb kRedPixel = {255, 0, 0};
constexpr Rgb kGreenPixel = {0, 255, 0};
constexpr Rgb kBluePixel = {0, 0, 255};
constexpr PixelRect kCorner = {0, 0, 16, 16};
constexpr PixelRect kMiddle = {kWidth / 2, kHeight / 2, 1, 1};
// The X server is another process: what the window sent reaches it in a moment.
constexpr int64_t kPatienceMillis = 2000;
constexpr int64_t kPollMillis = 10;

// The window's GPU, but saying that each frame redrew only the areas the test gives.
class ReportingGpu final : public Gpu {
 public:
  explicit ReportingGpu(std::unique_ptr<Gpu> gpu) : gpu_(std::move(gpu)) {}

  void SetRedrawn(std::vector<PixelRect> areas) { redrawn_ = std::move(areas); }
  std::vector<PixelRect> RedrawnScreenAreas() const override { return redrawn_; }

  platform::TexturePtr CreateTexture(int width, int height) override {
    return gpu_->CreateTexture(width, height);
  }
  platform::TexturePtr CreateRenderTarget(int width, int height) override {
    return gpu_->CreateRenderTarget(width, height);
  }
  int MaxTextureSize() const override { return gpu_->MaxTextureSize(); }
  void SetScreenSize(int width, int height) override { gpu_->SetScreenSize(width, height); }
  int ScreenWidth() const override { return gpu_->ScreenWidth(); }
  int ScreenHeight() const override { return gpu_->ScreenHeight(); }
  void BindTarget(platform::TexturePtr target) override { gpu_->BindTarget(std::move(target)); }
  const platform::TexturePtr& BoundTarget() const override { return gpu_->BoundTarget(); }
  void Clear(const platform::ClearRequest& request) override { gpu_->Clear(request); }
  void Draw(const platform::DrawCall& call) override { gpu_->Draw(call); }
  void SetDrawArea(const std::optional<PixelRect>& area) override { gpu_->SetDrawArea(area); }
  void SetGuiGroup(const std::optional<PixelRect>& group) override { gpu_->SetGuiGroup(group); }
  void DrawGui(const platform::Texture& texture, std::span<const platform::GuiQuad> quads,
               bool alphaBlend, const Color& tint) override {
    gpu_->DrawGui(texture, quads, alphaBlend, tint);
  }
  void Blur() override { gpu_->Blur(); }
  std::vector<uint8_t> ReadPixels(const PixelRect& area) override { return gpu_->ReadPixels(area); }
  void Flush() override { gpu_->Flush(); }
  bool FinishFrame() override { return gpu_->FinishFrame(); }
  void ForgetShownFrame() override { gpu_->ForgetShownFrame(); }

 private:
  std::unique_ptr<Gpu> gpu_;
  std::vector<PixelRect> redrawn_;
};

// Reads what the X server shows of the window, as another client does.
class ServerView {
 public:
  ServerView()
      : display_(XOpenDisplay(nullptr)),
        window_(std::stoul(test::Xdotool({"search", "--sync", "--name", kTitle}))) {}
  ~ServerView() { XCloseDisplay(display_); }
  ServerView(const ServerView&) = delete;
  ServerView& operator=(const ServerView&) = delete;

  // At `area`'s corner, y from the bottom as the GPU counts.
  Rgb PixelAt(const PixelRect& area) const {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, window_, &attributes);
    const int fromTop = attributes.height - 1 - area.y;
    XImage* image = XGetImage(display_, window_, area.x, fromTop, 1, 1, AllPlanes, ZPixmap);
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return {Channel(pixel, attributes.visual->red_mask),
            Channel(pixel, attributes.visual->green_mask),
            Channel(pixel, attributes.visual->blue_mask)};
  }

  // Waits until the server shows `expected` at `area`, and gives what it shows then.
  Rgb AwaitPixel(const PixelRect& area, const Rgb& expected) const {
    const int64_t deadline = platform::NowMillis() + kPatienceMillis;
    Rgb shown = PixelAt(area);
    while (shown != expected && platform::NowMillis() < deadline) {
      platform::Sleep(kPollMillis);
      shown = PixelAt(area);
    }
    return shown;
  }

  // Tells the server that the window's picture is lost, as a window taken away from over it does.
  void LosePicture() const {
    XClearArea(display_, window_, 0, 0, 0, 0, /*exposures=*/True);
    XFlush(display_);
  }

 private:
  static uint8_t Channel(unsigned long pixel, unsigned long mask) {
    constexpr unsigned long kChannelMax = 0xff;
    int shift = 0;
    while (((mask >> shift) & 1) == 0) ++shift;
    return static_cast<uint8_t>((pixel & mask) >> shift & kChannelMax);
  }

  Display* display_ = nullptr;
  ::Window window_ = 0;
};

bool KeepsScreen() { return dynamic_cast<platform::BasicGpu&>(GetGpu()).KeepsScreen(); }

// Reads the window's events until one of `type` has come.
bool AwaitEvent(platform::Window& window, platform::Event::Type type) {
  const int64_t deadline = platform::NowMillis() + kPatienceMillis;
  while (platform::NowMillis() < deadline) {
    while (const std::optional<platform::Event> event = window.NextEvent()) {
      if (event->type == type) return true;
    }
    platform::Sleep(kPollMillis);
  }
  return false;
}

void DrawFrame(platform::Window& window, const Color& color,
               const std::optional<PixelRect>& area = std::nullopt) {
  GetGpu().SetDrawArea(area);
  GetGpu().Clear({.color = color});
  window.Present();
}

class WindowCopyTest : public testing::Test {
 protected:
  WindowCopyTest() {
    // The test's own GPU stands in for the window's, on the window's context.
    auto gpu = std::make_unique<ReportingGpu>(
        platform::MakeGlGpu(kWidth, kHeight, platform::ShownColors::Kept));
    gpu_ = gpu.get();
    platform::InstallGpu(std::move(gpu));
  }

  const test::XDisplay display_;
  const std::unique_ptr<platform::Window> window_ =
      platform::OpenWindow({.title = kTitle, .width = kWidth, .height = kHeight});
  const bool keepsScreen_ = KeepsScreen();
  ReportingGpu* gpu_ = nullptr;
  const ServerView server_;
};

TEST_F(WindowCopyTest, AFrameReachesTheWindowOnlyInTheAreasThatItRedrew) {
  ASSERT_TRUE(keepsScreen_) << "Mesa's GLX can copy part of a back buffer";
  DrawFrame(*window_, kRed);  // the first frame is shown whole, whatever it redrew
  EXPECT_EQ(server_.AwaitPixel(kMiddle, kRedPixel), kRedPixel);

  // The frame is drawn whole, but only the corner is said to have changed.
  gpu_->SetRedrawn({kCorner});
  DrawFrame(*window_, kGreen);
  EXPECT_EQ(server_.AwaitPixel(kCorner, kGreenPixel), kGreenPixel);
  EXPECT_EQ(server_.PixelAt(kMiddle), kRedPixel);

  // An expose loses the picture, so the next frame is shown whole.
  server_.LosePicture();
  ASSERT_TRUE(AwaitEvent(*window_, platform::Event::Type::Exposed));
  GetGpu().ForgetShownFrame();  // as the frame loop does
  DrawFrame(*window_, kBlue, kCorner);
  EXPECT_EQ(server_.AwaitPixel(kMiddle, kGreenPixel), kGreenPixel);
  EXPECT_EQ(server_.PixelAt(kCorner), kBluePixel);
}

TEST_F(WindowCopyTest, AfterAResizeTheWholeNewSizeIsDrawnAndShown) {
  ASSERT_TRUE(keepsScreen_);
  DrawFrame(*window_, kRed);
  constexpr int kNewWidth = 300;
  constexpr int kNewHeight = 400;
  window_->SetSize(kNewWidth, kNewHeight);
  ASSERT_TRUE(AwaitEvent(*window_, platform::Event::Type::Resize));
  ASSERT_EQ(window_->Width(), kNewWidth);

  gpu_->SetRedrawn({kCorner});
  DrawFrame(*window_, kGreen);
  const PixelRect farCorner = {kNewWidth - 1, kNewHeight - 1, 1, 1};
  EXPECT_EQ(server_.AwaitPixel(farCorner, kGreenPixel), kGreenPixel);
  const std::vector<uint8_t> drawn = GetGpu().ReadPixels(farCorner);
  EXPECT_EQ(Rgb({drawn[0], drawn[1], drawn[2]}), kGreenPixel);
}

// Near areas travel as one box; far ones, whose box would add more than it saves, apart. The
// copies cover every area whatever their order.
TEST(JoinedForCopyTest, JoinsOnlyWhereTheBoxAddsFewPixels) {
  struct Case {
    const char* name;
    std::vector<PixelRect> areas;
    std::vector<PixelRect> copied;
  };
  const std::vector<Case> cases = {
      {"none", {}, {}},
      {"one", {{5, 6, 7, 8}}, {{5, 6, 7, 8}}},
      {"tiles of a row", {{32, 0, 16, 16}, {0, 0, 16, 16}}, {{0, 0, 48, 16}}},
      {"a column of balloons", {{0, 0, 64, 16}, {0, 40, 64, 16}}, {{0, 0, 64, 56}}},
      {"opposite corners",
       {{700, 900, 20, 20}, {0, 0, 20, 20}},
       {{0, 0, 20, 20}, {700, 900, 20, 20}}},
      {"a wide band and a far spot",
       {{0, 0, 720, 40}, {10, 600, 8, 8}, {0, 50, 720, 30}},
       {{0, 0, 720, 80}, {10, 600, 8, 8}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::JoinedForCopy(c.areas), c.copied) << c.name;
  }
}

TEST(GlxExtensionTest, FindsOnlyTheWholeName) {
  struct Case {
    const char* extensions;
    bool found;
  };
  const Case cases[] = {
      {"GLX_MESA_copy_sub_buffer", true},
      {"GLX_ARB_a GLX_MESA_copy_sub_buffer GLX_SGI_b ", true},
      {"GLX_MESA_copy_sub_buffer_extra GLX_ARB_a", false},
      {"GLX_MESA_copy_sub", false},
      {"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::HasExtension(c.extensions, "GLX_MESA_copy_sub_buffer"), c.found)
        << c.extensions;
  }
}

}  // namespace
