#include "tests/support/x_display.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

namespace test {

XDisplay::XDisplay()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
               "-noreset"}) {
  const std::string display = server_.ReadLine();
  if (display.empty()) throw std::runtime_error("Xvfb did not start");
  setenv("DISPLAY", (":" + display).c_str(), true);
  setenv("SDL_VIDEODRIVER", "x11", true);
  setenv("SDL_AUDIODRIVER", "dummy", true);
}

void ForgetDisplays() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR"}) {
    unsetenv(name);
  }
}

std::string Xdotool(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "xdotool");
  platform::Process tool(arguments);
  const std::string output = tool.ReadLine();
  EXPECT_EQ(tool.Wait(), 0) << arguments[1];
  return output;
}

void ClickInWindow(const std::string& window, int x, int y) {
  Xdotool({"mousemove", "--window", window, std::to_string(x), std::to_string(y), "click", "1"});
}

}  // namespace test
