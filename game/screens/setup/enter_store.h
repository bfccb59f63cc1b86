#pragma once

// The way from the title's screens into a game.

#include <functional>

namespace game {

// Closes a black curtain, runs `changeScene` and opens the curtain again.
void BehindCurtain(std::function<void()> changeScene);

// Makes the main screen the only form. A game must have been loaded or started.
void ShowStore();

}  // namespace game
