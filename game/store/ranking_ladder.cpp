/*
 * Turns a place in the sales ranking into a band, and the band into the prize at the store's
 * current step of the table.
 */
#include "game/store/ranking_ladder.h"

#include "game/core/data/data.h"
#include "game/core/data/ranking_eva_data.h"
#include "game/store/shortcuts.h"

namespace game {
namespace {

constexpr int kLastOfTopTen = 10;
constexpr int kLastOfTopHundred = 100;

}  // namespace

// Places count from 1, and the limits are inclusive: 10 is still TOP_TEN, 100 still TOP_HUNDRED.
RankingBand BandOfPlace(int place) {
  if (place == 1) return RankingBand::FIRST;
  if (place <= kLastOfTopTen) return RankingBand::TOP_TEN;
  return place <= kLastOfTopHundred ? RankingBand::TOP_HUNDRED : RankingBand::UNPLACED;
}

int RankingStepRow() {
  // With 5 rows, a step of 7 reads row 4. The table must not be empty.
  return AppData::Clamp(Store().ranking_step, 0, Data::rankingEvaData().Length() - 1);
}

const RankingEvaData& RankingStep() { return Data::rankingEvaData()[RankingStepRow()]; }

bool HasWonEveryRankingShop() { return Store().ranking_step >= Data::rankingEvaData().Length(); }

Prize RankingPrize(RankingBand band) {
  const RankingEvaData& step = RankingStep();
  if (band == RankingBand::UNPLACED) return {};
  if (band == RankingBand::TOP_HUNDRED) return {Prize::REWARD_HEART, step.reward_heart};
  // Once no shop is left, first place falls through to the money prize.
  if (band == RankingBand::FIRST && !HasWonEveryRankingShop()) {
    return {Prize::REWARD_TENANT, step.reward_tenant_};
  }
  return {Prize::REWARD_MONEY, step.reward_money};
}

}  // namespace game
