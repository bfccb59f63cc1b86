/*
 * Pairs the ranking screens' form classes with their FORM_EDITOR ids in one table. EntryFor takes
 * the class itself as its template argument, so a form added to the table needs its header
 * included here as well.
 */
#include "game/screens/ranking/sub_form_next_ranking_sub.h"
#include "game/screens/ranking/sub_form_ranking_reward_sub.h"
#include "game/screens/ranking/sub_form_rankup2_sub.h"
#include "game/screens/ranking/sub_form_rankup_sub.h"
#include "game/screens/ranking/sub_form_rival_escape_sub.h"
#include "game/screens/ranking/sub_form_rival_info_sub.h"

namespace game::layouts {

LayoutEntries ranking() {
  return {
      EntryFor<SubFormNextRankingSub>(FORM_EDITOR::NextRanking),
      EntryFor<SubFormRankingRewardSub>(FORM_EDITOR::RankingReward),
      EntryFor<SubFormRankup2Sub>(FORM_EDITOR::Rankup2),
      EntryFor<SubFormRankupSub>(FORM_EDITOR::Rankup),
      EntryFor<SubFormRivalEscapeSub>(FORM_EDITOR::RivalEscape),
      EntryFor<SubFormRivalInfoSub>(FORM_EDITOR::RivalInfo),
  };
}

}  // namespace game::layouts
