/*
 * Pairs each of the eight sub-forms whose headers are included here with its FORM_EDITOR id and
 * returns the pairs as one list.
 */
#include "game/screens/tenants/sub_form_compat_facility_list_sub.h"
#include "game/screens/tenants/sub_form_facility_list_sub.h"
#include "game/screens/tenants/sub_form_service_challenge_sub.h"
#include "game/screens/tenants/sub_form_sp_floor_sub.h"
#include "game/screens/tenants/sub_form_tenant_bonus_info_sub.h"
#include "game/screens/tenants/sub_form_tenant_buy_sub.h"
#include "game/screens/tenants/sub_form_tenant_info_sub.h"
#include "game/screens/tenants/sub_form_tenant_service_confirm_sub.h"

namespace game::layouts {

LayoutEntries tenants() {
  // An entry ties a class to an id by hand, so a mismatched pair would still compile. A new
  // sub-form needs both its include above and an entry here.
  return {
      EntryFor<SubFormCompatFacilityListSub>(FORM_EDITOR::CompatFacilityList),
      EntryFor<SubFormFacilityListSub>(FORM_EDITOR::FacilityList),
      EntryFor<SubFormServiceChallengeSub>(FORM_EDITOR::ServiceChallenge),
      EntryFor<SubFormSpFloorSub>(FORM_EDITOR::SpFloor),
      EntryFor<SubFormTenantBonusInfoSub>(FORM_EDITOR::TenantBonusInfo),
      EntryFor<SubFormTenantBuySub>(FORM_EDITOR::TenantBuy),
      EntryFor<SubFormTenantInfoSub>(FORM_EDITOR::TenantInfo),
      EntryFor<SubFormTenantServiceConfirmSub>(FORM_EDITOR::TenantServiceConfirm),
  };
}

}  // namespace game::layouts
