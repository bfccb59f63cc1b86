#include "game/screens/sales/ranking_place.h"

#include "game/core/data/data.h"
#include "game/core/data/ranking_eva_data.h"
#include "game/screens/runtime/form_texts.h"
#include "game/store/shortcuts.h"

namespace game {

String PlaceSuffix(int place) {
  if (!FormTexts::En()) return FormTexts::LT("位");
  constexpr FixedArray kSuffixes{"th", "st", "nd", "rd"};
  const int lastDigit = place % 10;
  const bool isTeen = place / 10 % 10 == 1;
  return kSuffixes[isTeen || lastDigit < 0 || lastDigit >= kSuffixes.Length() ? 0 : lastDigit];
}

Prize RankingPrize(RankingBand band) {
  const RankingEvaData& step = RankingStep();
  if (band == RankingBand::UNPLACED) return {};
  if (band == RankingBand::TOP_HUNDRED) return {Prize::REWARD_HEART, step.reward_heart};
  if (band == RankingBand::FIRST && !HasWonEveryRankingShop()) {
    return {Prize::REWARD_TENANT, step.reward_tenant_};
  }
  return {Prize::REWARD_MONEY, step.reward_money};
}

}  // namespace game
