#pragma once

// Chance for the screens' animations, kept apart from that of the simulation.

#include "game/core/prelude.h"

namespace game::MyFormEditor::Random {

int Get();
int Get(int n);             // 0 to |n| - 1; 0 for 0
int Get(int min, int max);  // both included
int Get(const Array<int>& range);

}  // namespace game::MyFormEditor::Random
