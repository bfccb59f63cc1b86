/*
 * Pairs seven of the sales forms with their FORM_EDITOR ids and returns the pairs as one list.
 */
#include "game/screens/sales/sub_form_event2_sub.h"
#include "game/screens/sales/sub_form_event_messege_sub.h"
#include "game/screens/sales/sub_form_event_sub.h"
#include "game/screens/sales/sub_form_get_reward_sub.h"
#include "game/screens/sales/sub_form_sale_battle_result_sub.h"
#include "game/screens/sales/sub_form_sale_ranking2_sub.h"
#include "game/screens/sales/sub_form_sale_ranking_sub.h"

namespace game::layouts {

LayoutEntries sales() {
  // SubFormEventWindow has no entry: it paints itself in Draw() and has no Describe() to build a
  // layout from. A class and its id must stay on the same line, since nothing else ties them
  // together.
  return {
      EntryFor<SubFormEvent2Sub>(FORM_EDITOR::Event2),
      EntryFor<SubFormEventMessegeSub>(FORM_EDITOR::EventMessege),
      EntryFor<SubFormEventSub>(FORM_EDITOR::Event),
      EntryFor<SubFormGetRewardSub>(FORM_EDITOR::GetReward),
      EntryFor<SubFormSaleBattleResultSub>(FORM_EDITOR::SaleBattleResult),
      EntryFor<SubFormSaleRanking2Sub>(FORM_EDITOR::SaleRanking2),
      EntryFor<SubFormSaleRankingSub>(FORM_EDITOR::SaleRanking),
  };
}

}  // namespace game::layouts
