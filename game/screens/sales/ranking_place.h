#pragma once

// What a place in the half-year ranking is called, and what it wins.

#include "game/store/prize.h"
#include "game/store/ranking_ladder.h"

namespace game {

// What follows the number: "位", or in English "st", "nd"...
String PlaceSuffix(int place);
Prize RankingPrize(RankingBand band);

}  // namespace game
