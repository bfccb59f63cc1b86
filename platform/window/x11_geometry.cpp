/*
 * Reads a window's size straight from the X server over SDL's own connection, and gives none when
 * either query on the way fails.
 */
#include "platform/window/x11_geometry.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace platform {

std::optional<PixelSize> X11WindowSize(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL fills the struct by the version stated here, and refuses the query without one.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0) {
    return std::nullopt;
  }
  return PixelSize{attributes.width, attributes.height};
}

}  // namespace platform
