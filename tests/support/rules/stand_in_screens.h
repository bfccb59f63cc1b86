#pragma once

// The tests of the rules link these in place of game/screens. They draw nothing, and note down
// what the rules ask of them.

#include <string>
#include <vector>

#include "game/core/screen_bridge.h"

namespace test {

struct StandInScreens {
  // Each screen made and each notice given, in order, as the function's name and its arguments:
  // "Talk 61", "AddInfoBar 15 Market -1".
  std::vector<std::string> calls;
  game::MainState state = game::MainState::MAIN;
  game::MainScreenFields fields;
  int viewWidth = 240;  // the game view, in units
  int viewHeight = 320;
  fw::FormPtr boot;
};

StandInScreens& StandIns();
void ResetStandInScreens();

}  // namespace test
