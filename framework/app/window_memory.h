#pragma once

// The window's place on the desktop, kept in the preferences from one run to the next, as
// desktop programs keep theirs.

#include <optional>

#include "platform/window/window.h"

namespace fw::window_memory {

// None when no run has kept one yet, or what was kept is incomplete.
std::optional<platform::WindowPlace> Recall();
// Keeps the window's place when it is not full screen, or the one that it had before.
void Keep(const platform::Window& window);

}  // namespace fw::window_memory
