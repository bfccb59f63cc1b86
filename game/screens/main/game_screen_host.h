#pragma once

// The game's own screens as the host of game/core/screen_host.h. A program that runs the game
// installs them before it makes the application.

namespace game {

void InstallGameScreens();

}  // namespace game
