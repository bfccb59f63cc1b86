// What a person does in the browser with the loopback server's account pages.
#pragma once

#include <string>

#include "tests/support/loopback_server.h"

namespace play {

// The page at an address that the game opened; throws when the server does not answer it.
std::string PageAt(const test::LoopbackServer& server, const std::string& url);
// Opens the login page at `url`, fills its form in with the name and sends it; throws unless the
// server then says that the game is linked to that name.
void LogInOnThePage(const test::LoopbackServer& server, const std::string& url,
                    const std::string& name);

}  // namespace play
