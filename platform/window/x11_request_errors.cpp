#include "platform/window/x11_request_errors.h"

#include <X11/Xlib.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>

namespace platform {
namespace {

std::atomic<uint64_t> errorsSoFar = 0;

// Xlib calls it while it reads what the server sent, so it must make no request of its own: the
// error's name comes from Xlib's local table, which asks the server nothing for the core errors.
int TellAndGoOn(Display* display, XErrorEvent* error) {
  constexpr size_t kLongestName = 80;
  std::array<char, kLongestName> name{};
  XGetErrorText(display, error->error_code, name.data(), static_cast<int>(name.size()));
  std::fprintf(stderr, "%s: the X server refused a request (%s, request %d.%d); going on\n",
               program_invocation_short_name, name.data(), error->request_code, error->minor_code);
  errorsSoFar.fetch_add(1, std::memory_order_relaxed);
  return 0;
}

}  // namespace

void GoOnAfterXErrors() { XSetErrorHandler(TellAndGoOn); }

uint64_t XErrorsSoFar() { return errorsSoFar.load(std::memory_order_relaxed); }

}  // namespace platform
