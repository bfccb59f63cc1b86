// Private to the SDL window.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/gpu/gpu.h"

struct SDL_Window;
struct _XDisplay;  // Xlib's display connection

namespace platform {

// Shows a GLX window's frame by copying rectangles of its back buffer to the window, instead of
// swapping. The back buffer is never swapped away, so it keeps the frame shown, and only the
// rectangles that a frame changed travel to the X server.
class GlxSubBufferCopy {
 public:
  // For a window whose context is current on this thread and was made through GLX, where GLX can
  // copy part of a back buffer; none otherwise. Ask only when the context is not an EGL one.
  static std::optional<GlxSubBufferCopy> ForCurrentContext(SDL_Window* window);

  // Puts `areas` (y from the bottom) of the back buffer on the window. The copy waits for the
  // drawing before it, so nothing needs finishing first.
  void Copy(std::span<const PixelRect> areas) const;

 private:
  using Display = ::_XDisplay;
  using CopySubBuffer = void (*)(Display*, unsigned long, int, int, int, int);

  GlxSubBufferCopy(Display* display, unsigned long drawable, CopySubBuffer copy)
      : display_(display), drawable_(drawable), copy_(copy) {}

  Display* display_ = nullptr;
  unsigned long drawable_ = 0;  // the X window's id
  CopySubBuffer copy_ = nullptr;
};

// The rectangles to copy for `areas`: those that lie close are joined into their bounding box,
// where the pixels that the box adds cost less than a copy of its own. Each copy waits for a
// round trip to the X server, which copies a few pixels far sooner.
std::vector<PixelRect> JoinedForCopy(std::span<const PixelRect> areas);

// Whether `name` is one of the names in a list of extensions separated by spaces.
bool HasExtension(std::string_view extensions, std::string_view name);

}  // namespace platform
