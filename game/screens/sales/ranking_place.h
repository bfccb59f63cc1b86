#pragma once

// What a place in the half-year ranking is called, and what it wins.

#include "game/screens/sales/prize.h"

namespace game {

class RankingEvaData;

enum class RankingBand { FIRST, TOP_TEN, TOP_HUNDRED, UNPLACED };

RankingBand BandOfPlace(int place);
// What follows the number: "位", or in English "st", "nd"...
String PlaceSuffix(int place);

// The store's ranking step as a row of the table; past the end, the last row goes on.
int RankingStepRow();
const RankingEvaData& RankingStep();
// The first places have won every shop on offer.
bool HasWonEveryRankingShop();
Prize RankingPrize(RankingBand band);

}  // namespace game
