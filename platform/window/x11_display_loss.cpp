#include "platform/window/x11_display_loss.h"

#include <X11/Xlib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

// Xlib's handler for a lost connection must not return.
[[noreturn]] int EndAtOnce(Display* /*display*/) {
  std::fprintf(stderr, "%s: the display has gone\n", program_invocation_short_name);
  std::fflush(stderr);
  std::_Exit(EXIT_FAILURE);
}

}  // namespace

void EndAtOnceWhenTheDisplayGoes() { XSetIOErrorHandler(EndAtOnce); }

}  // namespace platform
