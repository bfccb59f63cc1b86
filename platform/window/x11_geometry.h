// Private to the SDL window.
#pragma once

#include <optional>

struct SDL_Window;

namespace platform {

struct PixelSize {
  int width = 0;
  int height = 0;
};

// The size that the X server gives the window, or none on another display system. SDL reports
// the size that it asked for, which a desktop without a window manager never grants to a window
// that goes full screen.
std::optional<PixelSize> X11WindowSize(SDL_Window* window);

}  // namespace platform
