// Full screen and the window's place, on an X server of the test's own that has no window manager.
#include <gtest/gtest.h>

#include "platform/engine/clock.h"
#include "platform/engine/window.h"
#include "tests/support/x_display.h"

// Last, since it defines common words as macros.
#include <X11/Xlib.h>

namespace {

using platform::WindowPlace;

constexpr const char* kTitle = "Placed";

// What the X server says, not what the window believes.
WindowPlace ServerPlace() {
  const std::string id = test::Xdotool({"search", "--sync", "--name", kTitle});
  Display* display = XOpenDisplay(nullptr);
  XWindowAttributes attributes{};
  XGetWindowAttributes(display, std::stoul(id), &attributes);
  ::Window child = 0;
  int x = 0;
  int y = 0;
  XTranslateCoordinates(display, std::stoul(id), attributes.root, 0, 0, &x, &y, &child);
  XCloseDisplay(display);
  return {x, y, attributes.width, attributes.height};
}

void ExpectPlace(const WindowPlace& place, const WindowPlace& expected) {
  EXPECT_EQ(place.x, expected.x);
  EXPECT_EQ(place.y, expected.y);
  EXPECT_EQ(place.width, expected.width);
  EXPECT_EQ(place.height, expected.height);
}

TEST(WindowPlaceTest, OpensWhereItWasKeptAndStaysAWindowWhenFullScreenIsRefused) {
  const test::XDisplay display;
  const WindowPlace kept{100, 80, 480, 360};
  const auto window = platform::OpenWindow({.title = kTitle, .place = kept});
  ExpectPlace(ServerPlace(), kept);
  ExpectPlace(window->WindowedPlace().value(), kept);

  window->SetFullscreen(true);  // nobody grants it without a window manager
  EXPECT_FALSE(window->IsFullscreen());
  const WindowPlace real = ServerPlace();
  EXPECT_EQ(window->Width(), real.width);
  EXPECT_EQ(window->Height(), real.height);
  ExpectPlace(real, kept);
  while (window->NextEvent()) {
  }
  EXPECT_EQ(window->Width(), real.width);
  EXPECT_EQ(window->Height(), real.height);
}

TEST(WindowPlaceTest, KnowsWhereTheUserMovedIt) {
  const test::XDisplay display;
  const auto window =
      platform::OpenWindow({.title = kTitle, .place = WindowPlace{100, 80, 480, 360}});
  const std::string id = test::Xdotool({"search", "--sync", "--name", kTitle});
  test::Xdotool(
      {"windowmove", "--sync", id, "200", "150", "windowsize", "--sync", id, "500", "400"});
  for (int frame = 0; frame < 10; ++frame) {
    while (window->NextEvent()) {
    }
    platform::Sleep(20);
  }
  ExpectPlace(window->WindowedPlace().value(), {200, 150, 500, 400});
}

TEST(WindowPlaceTest, ForgetsAPlaceOffEveryDisplay) {
  const test::XDisplay display;
  const auto window =
      platform::OpenWindow({.title = kTitle, .place = WindowPlace{5000, 40, 480, 360}});
  const WindowPlace real = ServerPlace();
  EXPECT_LT(real.x + real.width / 2, 1280);
  EXPECT_EQ(window->Width(), real.width);
}

}  // namespace
