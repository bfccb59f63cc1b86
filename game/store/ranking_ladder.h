#pragma once

// The ladder of the half-year sales ranking: the bands of places, and the step of the table that
// the store has climbed to.

#include "game/store/prize.h"

namespace game {

class RankingEvaData;

enum class RankingBand { FIRST, TOP_TEN, TOP_HUNDRED, UNPLACED };

RankingBand BandOfPlace(int place);

// The store's ranking step as a row of the table; past the end, the last row goes on.
int RankingStepRow();
const RankingEvaData& RankingStep();
// The first places have won every shop on offer.
bool HasWonEveryRankingShop();
// What a place of the band wins at the store's step: its shop while the first places have shops
// to win, then money; money for the top ten, hearts for the top hundred, and nothing below.
Prize RankingPrize(RankingBand band);

}  // namespace game
