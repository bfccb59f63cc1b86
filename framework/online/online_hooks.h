// Lets the lower folders reach the online client: the clock asks it for the server's time through
// a connection of its own thread, and the language-pack writer for the translation library.
#pragma once

namespace fw::OnlineHooks {

void Install();

}  // namespace fw::OnlineHooks
