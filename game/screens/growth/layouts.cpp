#include "game/screens/growth/sub_form_build_window_sub.h"
#include "game/screens/growth/sub_form_merchant_sp_floor_sub.h"
#include "game/screens/growth/sub_form_regular_up_sub.h"

namespace game::layouts {

LayoutEntries growth() {
  return {
      EntryFor<SubFormBuildWindowSub>(FORM_EDITOR::BuildWindow),
      EntryFor<SubFormMerchantSPFloorSub>(FORM_EDITOR::MerchantSPFloor),
      EntryFor<SubFormRegularUpSub>(FORM_EDITOR::RegularUp),
  };
}

}  // namespace game::layouts
