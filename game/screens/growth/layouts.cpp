/*
 * Pairs each form of the growth screens with its FORM_EDITOR id and returns the pairs as one list.
 */
#include "game/screens/growth/sub_form_build_window_sub.h"
#include "game/screens/growth/sub_form_gorrax_sub.h"
#include "game/screens/growth/sub_form_level_up_bonus_sub.h"
#include "game/screens/growth/sub_form_level_up_sub.h"
#include "game/screens/growth/sub_form_merchant_shop_sub.h"
#include "game/screens/growth/sub_form_merchant_sp_floor_sub.h"
#include "game/screens/growth/sub_form_regular_up_sub.h"

namespace game::layouts {

// A new form of this group needs an entry here and its header above. The id is matched to the
// class by hand, so a wrong pair would still compile if both names exist.
LayoutEntries growth() {
  return {
      EntryFor<SubFormBuildWindowSub>(FORM_EDITOR::BuildWindow),
      EntryFor<SubFormGorraxSub>(FORM_EDITOR::Gorrax),
      EntryFor<SubFormLevelUpBonusSub>(FORM_EDITOR::LevelUpBonus),
      EntryFor<SubFormLevelUpSub>(FORM_EDITOR::LevelUp),
      EntryFor<SubFormMerchantShopSub>(FORM_EDITOR::MerchantShop),
      EntryFor<SubFormMerchantSPFloorSub>(FORM_EDITOR::MerchantSPFloor),
      EntryFor<SubFormRegularUpSub>(FORM_EDITOR::RegularUp),
  };
}

}  // namespace game::layouts
