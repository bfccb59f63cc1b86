#pragma once

// How a prize reads on screen.

#include "game/store/prize.h"

namespace game {

// The shop's name, or the amount after its icon. Translated.
String PrizeText(const Prize& prize);

}  // namespace game
