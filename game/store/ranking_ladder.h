#pragma once

// The ladder of the half-year sales ranking: the bands of places, and the step of the table that
// the store has climbed to.

namespace game {

class RankingEvaData;

enum class RankingBand { FIRST, TOP_TEN, TOP_HUNDRED, UNPLACED };

RankingBand BandOfPlace(int place);

// The store's ranking step as a row of the table; past the end, the last row goes on.
int RankingStepRow();
const RankingEvaData& RankingStep();
// The first places have won every shop on offer.
bool HasWonEveryRankingShop();

}  // namespace game
