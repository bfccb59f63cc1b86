#pragma once

// The pad's buttons in the measures that screen layouts use, for a screen that adds a key of its
// own.

#include "game/screens/runtime/game_pad.h"

namespace game::FormEditorGamePad {

using ID = GamePad::ID;

// Its `shape` gives the button's size. Throws for MAX.
GamePad::Button Component(ID id);

// Draws a button, unless g is null, and registers it on the pad.
void AddTouch(Graphics* g, float x, float y, ID id, int value = 0, bool enable = true);

}  // namespace game::FormEditorGamePad
