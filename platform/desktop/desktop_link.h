// Opens a link with the desktop's own opener, which chooses the browser or the mail program.
#pragma once

#include <string>

namespace platform {

// Starts "xdg-open" with the link as its one argument, never through a shell, and returns at
// once: false when the opener cannot be started at all.
bool OpenWithDesktop(const std::string& url);

}  // namespace platform
