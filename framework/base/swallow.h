#pragma once

// Every catch-and-carry-on goes through here, so that tests can tell a screen that works from one
// that is merely blank.

#include <exception>
#include <string>
#include <vector>

namespace fw {

// Logs and counts an error that the caller survives. Safe on any thread.
void Swallow(const char* where, const std::exception& error);

// Runs `action`, swallowing what it throws. True when it ran to its end.
template <typename Action>
bool Guarded(const char* where, Action&& action) {
  try {
    action();
    return true;
  } catch (const std::exception& error) {
    Swallow(where, error);
    return false;
  }
}

int SwallowedErrorCount();

// The first of the errors swallowed since the last call, as "where: what"; resets the count.
std::vector<std::string> TakeSwallowedErrors();

}  // namespace fw
