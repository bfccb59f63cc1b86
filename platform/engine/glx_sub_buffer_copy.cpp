/*
 * Copies rectangles of the back buffer to an X11 window without swapping the whole buffer.
 * ForCurrentContext returns a copier only if the window is on X11, the functions are found, a GLX
 * context is current and the window's screen lists the extension; otherwise the caller must
 * present frames another way.
 */
#include "platform/engine/glx_sub_buffer_copy.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace platform {
namespace {

constexpr std::string_view kSubBufferExtension = "GLX_MESA_copy_sub_buffer";

// The few GLX calls needed, looked up through SDL, which has loaded the GL library.
using QueryExtensionsString = const char* (*)(Display*, int);
using CurrentContext = void* (*)();

template <typename Function>
Function LookUp(const char* name) {
  return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

}  // namespace

// Compares whole names between spaces, since a plain search would also find a name that is only
// the beginning of a longer one: "GLX_a" must not match "GLX_a_b".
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
  // SDL reads this version to learn the structure's layout, so it must be filled in before the
  // query.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;

  const auto currentContext = LookUp<CurrentContext>("glXGetCurrentContext");
  const auto queryExtensions = LookUp<QueryExtensionsString>("glXQueryExtensionsString");
  const auto copy = LookUp<CopySubBuffer>("glXCopySubBufferMESA");
  // A found function does not prove support, as GLX may return an address for a function that the
  // driver lacks; hence the check of the extension list below.
  if (!currentContext || !queryExtensions || !copy || !currentContext()) return std::nullopt;

  Display* display = info.info.x11.display;
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display, info.info.x11.window, &attributes) == 0) return std::nullopt;
  const char* extensions = queryExtensions(display, XScreenNumberOfScreen(attributes.screen));
  if (!extensions || !HasExtension(extensions, kSubBufferExtension)) return std::nullopt;

  return GlxSubBufferCopy(display, info.info.x11.window, copy);
}

void GlxSubBufferCopy::Copy(std::span<const PixelRect> areas) const {
  for (const PixelRect& area : areas) {
    // GLX counts y from the bottom of the window, so the areas must too.
    copy_(display_, drawable_, area.x, area.y, area.width, area.height);
  }
  // The requests wait in Xlib's queue otherwise, and the frame would appear with a later one.
  XFlush(display_);
}

}  // namespace platform
