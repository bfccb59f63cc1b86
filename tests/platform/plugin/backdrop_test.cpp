// A blocking panel shows the game's last frame behind it, softened: the frame that the screen
// still holds when the panel opens, or the copy taken before a toast was drawn over the game.
#include <gtest/gtest.h>

#include "platform/clock/clock.h"
#include "platform/gpu/gl/gl_gpu.h"
#include "platform/gpu/gpu.h"
#include "platform/gpu/screen_copy.h"
#include "platform/plugin/desktop_plugin.h"
#include "platform/plugin/panel.h"
#include "platform/window/window.h"

namespace platform {
namespace {

constexpr int kWidth = 96;
constexpr int kHeight = 128;
constexpr Color kRed = {1, 0, 0, 1};
constexpr Color kGreen = {0, 1, 0, 1};

// Notes a corner of the first frame of each blocking panel, away from the panel, and closes it.
class LookingPlugin final : public DesktopPlugin {
 public:
  using DesktopPlugin::DesktopPlugin;

  uint32_t corner = 0;  // R, G, B, A from the lowest byte

 protected:
  void OnModalFrame(Panel& panel) override {
    const Picture shown = ReadScreen();
    corner = shown.rgba[0] | shown.rgba[1] << 8 | shown.rgba[2] << 16;
    panel.Dismiss();
  }
};

bool LooksRed(uint32_t rgb) { return (rgb & 0xFF) > (rgb >> 8 & 0xFF); }
bool LooksGreen(uint32_t rgb) { return (rgb >> 8 & 0xFF) > (rgb & 0xFF); }

class BackdropTest : public testing::Test {
 protected:
  BackdropTest() { InstallGpu(MakeHeadlessGlGpu(kWidth, kHeight)); }
  ~BackdropTest() override { InstallGpu(nullptr); }

  // A frame of the game in one colour, with the overlay above it, shown.
  void ShowGameFrame(const Color& color) {
    GetGpu().BindTarget(nullptr);
    GetGpu().Clear({.color = color});
    plugin_.Draw();
    window_.Present();
  }

  uint32_t BehindAPanel() {
    plugin_.showDialog(Plugin::kOk, "", "", std::nullopt);
    return plugin_.corner;
  }

  SteppedClock clock_;
  HeadlessWindow window_{kWidth, kHeight};
  LookingPlugin plugin_{window_};
};

TEST_F(BackdropTest, APanelShowsTheGameFrameShownLast) {
  ShowGameFrame(kRed);
  EXPECT_TRUE(LooksRed(BehindAPanel()));
  ShowGameFrame(kGreen);
  ShowGameFrame(kGreen);  // drawn as it was, and not shown again
  EXPECT_TRUE(LooksGreen(BehindAPanel()));
}

TEST_F(BackdropTest, WhileAToastIsUpAPanelShowsTheGameFrameShownLast) {
  plugin_.showToast("a toast", 0);
  ShowGameFrame(kGreen);
  ShowGameFrame(kRed);
  EXPECT_TRUE(LooksRed(BehindAPanel()));
}

}  // namespace
}  // namespace platform
