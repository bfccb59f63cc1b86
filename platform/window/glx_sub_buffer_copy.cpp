#include "platform/window/glx_sub_buffer_copy.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace platform {
namespace {

constexpr std::string_view kSubBufferExtension = "GLX_MESA_copy_sub_buffer";
// Under Mesa and Xvfb, a copy of its own costs the game's thread about 14 microseconds and the
// X server about as much again, while the server copies a pixel in about half a nanosecond. A
// join that adds fewer pixels than this saves both.
constexpr int64_t kPixelsWorthACopy = 32768;

int64_t PixelsOf(const PixelRect& area) { return int64_t{area.width} * area.height; }

PixelRect BoundingBox(const PixelRect& a, const PixelRect& b) {
  const int left = std::min(a.x, b.x);
  const int bottom = std::min(a.y, b.y);
  const int right = std::max(a.x + a.width, b.x + b.width);
  const int top = std::max(a.y + a.height, b.y + b.height);
  return {left, bottom, right - left, top - bottom};
}

// The redrawn areas do not overlap, so what the box holds beyond them is what the join adds.
bool JoinsCheaply(const PixelRect& a, const PixelRect& b) {
  return PixelsOf(BoundingBox(a, b)) - PixelsOf(a) - PixelsOf(b) < kPixelsWorthACopy;
}

// The few GLX calls needed, looked up through SDL, which has loaded the GL library.
using QueryExtensionsString = const char* (*)(Display*, int);
using CurrentContext = void* (*)();

template <typename Function>
Function LookUp(const char* name) {
  return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

}  // namespace

// One pass from the bottom row up: each area joins the first rectangle that takes it cheaply.
std::vector<PixelRect> JoinedForCopy(std::span<const PixelRect> areas) {
  std::vector<PixelRect> ordered(areas.begin(), areas.end());
  std::ranges::sort(ordered, {}, [](const PixelRect& area) { return std::pair{area.y, area.x}; });
  std::vector<PixelRect> joined;
  for (const PixelRect& area : ordered) {
    const auto takes = [&](const PixelRect& box) { return JoinsCheaply(box, area); };
    const auto box = std::ranges::find_if(joined, takes);
    if (box == joined.end()) {
      joined.push_back(area);
    } else {
      *box = BoundingBox(*box, area);
    }
  }
  return joined;
}

bool HasExtension(std::string_view extensions, std::string_view name) {
  constexpr char kSeparator = ' ';
  size_t start = 0;
  while (start < extensions.size()) {
    size_t end = extensions.find(kSeparator, start);
    if (end == std::string_view::npos) end = extensions.size();
    if (extensions.substr(start, end - start) == name) return true;
    start = end + 1;
  }
  return false;
}

std::optional<GlxSubBufferCopy> GlxSubBufferCopy::ForCurrentContext(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;

  const auto currentContext = LookUp<CurrentContext>("glXGetCurrentContext");
  const auto queryExtensions = LookUp<QueryExtensionsString>("glXQueryExtensionsString");
  const auto copy = LookUp<CopySubBuffer>("glXCopySubBufferMESA");
  if (!currentContext || !queryExtensions || !copy || !currentContext()) return std::nullopt;

  Display* display = info.info.x11.display;
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display, info.info.x11.window, &attributes) == 0) return std::nullopt;
  const char* extensions = queryExtensions(display, XScreenNumberOfScreen(attributes.screen));
  if (!extensions || !HasExtension(extensions, kSubBufferExtension)) return std::nullopt;

  return GlxSubBufferCopy(display, info.info.x11.window, copy);
}

// Outside the redrawn areas, the back buffer holds what the window shows already, since it is
// never swapped, so a joined box shows the same.
void GlxSubBufferCopy::Copy(std::span<const PixelRect> areas) const {
  for (const PixelRect& area : JoinedForCopy(areas)) {
    copy_(display_, drawable_, area.x, area.y, area.width, area.height);
  }
  // The requests wait in Xlib's queue otherwise, and the frame would appear with a later one.
  XFlush(display_);
}

}  // namespace platform
