// Private to the SDL window.
#pragma once

#include <cstdint>

namespace platform {

// From now on, an error that the X server answers to a request is told in a line and counted, and
// the process goes on. Xlib's own handler ends the process, and SDL's calls it; yet a request can
// fail for a moment through no fault of ours, as a copy to a window that has just shrunk does.
void GoOnAfterXErrors();

// How many such errors have come so far. A request whose reply is awaited has its error counted
// by the time the call returns.
uint64_t XErrorsSoFar();

}  // namespace platform
