#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/desktop/process.h"

namespace test {

struct ScreenSize {
  int width = 1280;
  int height = 1024;
};

// An X server of the test's own, without sound. Windows opened while it lives appear on it, also
// those of the programs that the test starts.
class XDisplay {
 public:
  explicit XDisplay(ScreenSize screen = {});

 private:
  platform::Process server_;
};

// Leaves this process, and those that it starts, with no display to open.
void ForgetDisplays();

// Gives the first line of its output, and fails the test when it does not succeed.
std::string Xdotool(std::vector<std::string> arguments);
// In pixels from the window's top left corner.
void ClickInWindow(const std::string& window, int x, int y);
// What a window shows, in pixels of 0xRRGGBB from its top left corner, row by row.
struct WindowPixels {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> rgb;

  uint32_t At(int x, int y) const { return rgb[static_cast<size_t>(y) * width + x]; }
};
WindowPixels CaptureWindow(const std::string& window);
// As a window manager does for the button in the title bar.
void AskToClose(const std::string& window);

}  // namespace test
