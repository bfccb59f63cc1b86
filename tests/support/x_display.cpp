/*
 * Starts a private Xvfb server and points this process's environment at it, so that windows opened
 * later, here or in programs started from here, land on it. The helpers take a window as its X id
 * in decimal text. Input goes through the xdotool program, while capturing and closing each open a
 * short Xlib connection of their own. They all find the server through DISPLAY, so it must name a
 * running one when they are called.
 */
#include "tests/support/x_display.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

// Last, since it defines common words as macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace test {

XDisplay::XDisplay(ScreenSize screen)
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0",
               std::to_string(screen.width) + "x" + std::to_string(screen.height) + "x24",
               "-nolisten", "tcp", "-noreset"}) {
  // With "-displayfd 1" the server picks a free display number and writes it to its standard
  // output once it is ready, so reading the line also waits for the start. A line of "99" makes
  // DISPLAY ":99".
  const std::string display = server_.ReadLine();
  if (display.empty()) throw std::runtime_error("Xvfb did not start");
  setenv("DISPLAY", (":" + display).c_str(), true);
  setenv("SDL_VIDEODRIVER", "x11", true);
  setenv("SDL_AUDIODRIVER", "dummy", true);
}

void ForgetDisplays() {
  // XDG_RUNTIME_DIR goes too, because a Wayland client without WAYLAND_DISPLAY still tries the
  // default socket in that folder.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR"}) {
    unsetenv(name);
  }
}

std::string Xdotool(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "xdotool");
  platform::Process tool(arguments);
  const std::string output = tool.ReadLine();
  // With the program's name put in front, index 1 is the xdotool command, such as "mousemove", and
  // labels the failure.
  EXPECT_EQ(tool.Wait(), 0) << arguments[1];
  return output;
}

void ClickInWindow(const std::string& window, int x, int y) {
  Xdotool({"mousemove", "--window", window, std::to_string(x), std::to_string(y), "click", "1"});
}

WindowPixels CaptureWindow(const std::string& window) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) throw std::runtime_error("no display to capture from");
  const Window id = std::stoul(window);
  XWindowAttributes attributes{};
  XGetWindowAttributes(display, id, &attributes);
  XImage* image =
      XGetImage(display, id, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (!image) {
    XCloseDisplay(display);
    throw std::runtime_error("the window could not be captured");
  }
  constexpr uint32_t kColour = 0xFFFFFF;
  WindowPixels pixels{.width = attributes.width, .height = attributes.height};
  pixels.rgb.reserve(static_cast<size_t>(pixels.width) * pixels.height);
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      // The mask drops what lies above the 24 colour bits: 0xFF336699 is kept as 0x336699.
      pixels.rgb.push_back(static_cast<uint32_t>(XGetPixel(image, x, y)) & kColour);
    }
  }
  XDestroyImage(image);
  XCloseDisplay(display);
  return pixels;
}

void AskToClose(const std::string& window) {
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = std::stoul(window);
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = XInternAtom(display, "WM_DELETE_WINDOW", False);
  // With an empty event mask the message goes to the client that created the window. It is only
  // queued here, and XCloseDisplay sends it out.
  XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
  XCloseDisplay(display);
}

}  // namespace test
