// What the window's colour buffer holds after a frame has been shown, on an X server of the test's
// own with Mesa's renderer.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/gpu/basic_gpu.h"
#include "platform/window/window.h"
#include "tests/support/x_display.h"

namespace {

using platform::Color;
using platform::GetGpu;
using platform::PixelRect;

constexpr int kWidth = 240;
constexpr int kHeight = 320;
constexpr Color kRed = {1, 0, 0, 1};
constexpr Color kGreen = {0, 1, 0, 1};
constexpr PixelRect kCorner = {0, 0, 16, 16};
constexpr PixelRect kMiddle = {kWidth / 2, kHeight / 2, 1, 1};

bool KeepsScreen() { return dynamic_cast<platform::BasicGpu&>(GetGpu()).KeepsScreen(); }

std::array<uint8_t, 4> PixelAt(const PixelRect& area) {
  const std::vector<uint8_t> rgba = GetGpu().ReadPixels({area.x, area.y, 1, 1});
  return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

constexpr std::array<uint8_t, 4> kRedPixel = {255, 0, 0, 255};
constexpr std::array<uint8_t, 4> kGreenPixel = {0, 255, 0, 255};

// A variable of the environment for as long as it lives.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (name_) setenv(name_, value, /*overwrite=*/1);
  }
  ~ScopedVariable() {
    if (name_) unsetenv(name_);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_ = nullptr;
};

// Each way of opening keeps the window's colours here: GLX by copying from a back buffer that is
// never swapped (the first choice, also where EGL is missing), and EGL where SDL is told by its
// variable to use it, by asking the surface.
TEST(ShownColorsTest, AFrameDrawnInPartShowsTheRestOfTheFrameBeforeInEachWay) {
  struct Case {
    const char* variable;
    const char* value;
  };
  const Case cases[] = {
      {nullptr, nullptr},
      {"SDL_VIDEO_EGL_DRIVER", "/nonexistent/libEGL.so.1"},
      {"SDL_VIDEO_X11_FORCE_EGL", "0"},
      {"SDL_VIDEO_X11_FORCE_EGL", "1"},
  };
  const test::XDisplay display;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variable ? c.variable : "by default");
    const ScopedVariable variable(c.variable, c.value);
    const auto window = platform::OpenWindow({.title = "Kept", .width = kWidth, .height = kHeight});
    EXPECT_TRUE(KeepsScreen());

    GetGpu().Clear({.color = kRed});
    window->Present();
    GetGpu().SetDrawArea(kCorner);
    GetGpu().Clear({.color = kGreen});
    window->Present();

    EXPECT_EQ(PixelAt(kMiddle), kRedPixel);
    EXPECT_EQ(PixelAt(kCorner), kGreenPixel);
  }
}

}  // namespace
