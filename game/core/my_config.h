#pragma once

#include "game/core/prelude.h"

// The game's own settings.
namespace game::MyConfig {

inline constexpr int FPS = 30;

// The server addresses of the boot counter and of the user-id request, from the settings file.
// Without a setting the first is empty and the second null.
String URL_ACCESS_COUNTR();
String URL_MAKE_USERID();

// Lays the game's values over the framework's defaults; hand it to Config::Create.
void Apply();

}  // namespace game::MyConfig
