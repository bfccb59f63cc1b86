#pragma once

// The states of the main screen. The store's rules ask for it: some notices and marks wait while
// the player builds or looks at a menu.

namespace game {

enum class MainState {
  MAIN,
  BUILD,
  BUILD_ROUTE,
  DESTROY,
  MOVE,
  CAPTURE,
  CAPTURE_EXE,
  EXPAND,
  FOCUS,
  EVENT,
  MENU
};

}  // namespace game
