#pragma once

// What a place in the half-year ranking is called. What it wins is the store's rule
// (`RankingPrize`).

#include "game/store/ranking_ladder.h"

namespace game {

// What follows the number: "位", or in English "st", "nd"...
String PlaceSuffix(int place);

}  // namespace game
