// Full screen and the window's place, on an X server of the test's own, most without a window
// manager.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <optional>
#include <system_error>
#include <thread>

#include "platform/clock/clock.h"
#include "platform/desktop/process.h"
#include "platform/window/window.h"
#include "tests/support/x_display.h"

// Last, since it defines common words as macros.
#include <X11/Xlib.h>

namespace {

using namespace std::chrono_literals;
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

// The top-level window of that name once the X server shows it, or 0.
::Window ShownWindowNamed(Display* display, const std::string& name) {
  ::Window root = 0;
  ::Window parent = 0;
  ::Window* children = nullptr;
  unsigned int count = 0;
  XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
  ::Window found = 0;
  for (unsigned int nth = 0; nth < count && found == 0; ++nth) {
    char* title = nullptr;
    XWindowAttributes attributes{};
    const bool shown = XGetWindowAttributes(display, children[nth], &attributes) != 0 &&
                       attributes.map_state == IsViewable;
    if (shown && XFetchName(display, children[nth], &title) != 0 && title == name) {
      found = children[nth];
    }
    if (title) XFree(title);
  }
  if (children) XFree(children);
  return found;
}

// Gives the window that place the moment that it is shown, as a desktop may, and tells whether
// it was shown in time. The connection is opened by the caller, since opening one reads the
// environment, which the window's set-up may be changing meanwhile.
bool PlaceOnceShown(Display* display, const WindowPlace& place) {
  constexpr auto kPatience = 60s;
  constexpr auto kPoll = 1ms;
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  ::Window window = 0;
  while (window == 0 && std::chrono::steady_clock::now() < deadline) {
    // The window's set-up makes and destroys windows of its own; held, none goes mid-look.
    XGrabServer(display);
    window = ShownWindowNamed(display, kTitle);
    if (window != 0) {
      XMoveResizeWindow(display, window, place.x, place.y, place.width, place.height);
    }
    XUngrabServer(display);
    XSync(display, False);
    if (window == 0) std::this_thread::sleep_for(kPoll);
  }
  return window != 0;
}

TEST(WindowPlaceTest, KeepsThePlaceThatTheDesktopGivesItAsItAppears) {
  const test::XDisplay display;
  const WindowPlace given{200, 150, 500, 400};
  Display* desktop = XOpenDisplay(nullptr);
  ASSERT_NE(desktop, nullptr);
  std::future<bool> placed = std::async(std::launch::async, PlaceOnceShown, desktop, given);
  const auto window =
      platform::OpenWindow({.title = kTitle, .place = WindowPlace{100, 80, 480, 360}});
  const bool shown = placed.get();
  XCloseDisplay(desktop);
  ASSERT_TRUE(shown) << "the window was never shown";
  for (int frame = 0; frame < 10; ++frame) {
    while (window->NextEvent()) {
    }
    platform::Sleep(20);
  }
  ExpectPlace(ServerPlace(), given);
  ExpectPlace(window->WindowedPlace().value(), given);
  EXPECT_EQ(window->Width(), given.width);
  EXPECT_EQ(window->Height(), given.height);
}

// A window manager that frames each window with a title bar, for as long as it lives.
class FramingWindowManager {
 public:
  // True once it frames new windows; it may not be installed.
  bool Started() {
    constexpr int kPatienceMillis = 10000;
    constexpr int kPollMillis = 20;
    try {
      manager_.emplace(std::vector<std::string>{"openbox", "--sm-disable"});
    } catch (const std::system_error&) {
      return false;
    }
    for (int waited = 0; waited < kPatienceMillis; waited += kPollMillis) {
      if (manager_->HasEnded()) return false;
      if (HasAnnouncedItself()) return true;
      platform::Sleep(kPollMillis);
    }
    return false;
  }

 private:
  static bool HasAnnouncedItself() {
    Display* display = XOpenDisplay(nullptr);
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* value = nullptr;
    XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, AnyPropertyType,
                       &type, &format, &count, &left, &value);
    if (value) XFree(value);
    XCloseDisplay(display);
    return count > 0;
  }

  std::optional<platform::Process> manager_;
};

void LetTheDesktopSettle(platform::Window& window) {
  for (int frame = 0; frame < 25; ++frame) {
    while (window.NextEvent()) {
    }
    platform::Sleep(20);
  }
}

TEST(WindowPlaceTest, ComesBackWhereItWasUnderAWindowManagerAtEveryStart) {
  const test::XDisplay display;
  FramingWindowManager manager;
  if (!manager.Started()) GTEST_SKIP() << "openbox is not installed";
  constexpr int kStarts = 3;
  std::optional<WindowPlace> kept = WindowPlace{200, 120, 480, 360};
  std::optional<WindowPlace> first;
  for (int start = 0; start < kStarts; ++start) {
    const auto window = platform::OpenWindow({.title = kTitle, .place = kept});
    LetTheDesktopSettle(*window);
    const WindowPlace shown = ServerPlace();
    if (!first) first = shown;
    ExpectPlace(shown, *first);
    kept = window->WindowedPlace();
  }
}

// Kept on a larger screen, or framed by another desktop: its corner with the store's buttons would
// lie off the screen, where no window manager brings it back.
TEST(WindowPlaceTest, AKeptPlaceOverTheScreensEdgesMovesOntoTheScreenWhole) {
  const test::XDisplay display;
  const test::ScreenSize screen;
  const WindowPlace kept{1000, 800, 480, 360};
  const auto window = platform::OpenWindow({.title = kTitle, .place = kept});
  ExpectPlace(ServerPlace(),
              {screen.width - kept.width, screen.height - kept.height, kept.width, kept.height});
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
