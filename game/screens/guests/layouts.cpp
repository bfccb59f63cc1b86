/*
 * Lists the guest screens in one table that pairs each screen class with its FORM_EDITOR id, so
 * that their layouts can be reached by id.
 */
#include "game/screens/guests/sub_form_customer_card_sub.h"
#include "game/screens/guests/sub_form_vehicle_area_sub.h"
#include "game/screens/guests/sub_form_vehicle_setting_sub.h"
#include "game/screens/guests/sub_form_vip_challenge_sub.h"
#include "game/screens/guests/sub_form_vip_failure_sub.h"
#include "game/screens/guests/sub_form_vip_hospitality_sub.h"
#include "game/screens/guests/sub_form_vip_success_sub.h"

namespace game::layouts {

// A further guest screen needs its header above and an entry here, with the class and the id
// naming the same screen.
LayoutEntries guests() {
  return {
      EntryFor<SubFormCustomerCardSub>(FORM_EDITOR::CustomerCard),
      EntryFor<SubFormVehicleAreaSub>(FORM_EDITOR::VehicleArea),
      EntryFor<SubFormVehicleSettingSub>(FORM_EDITOR::VehicleSetting),
      EntryFor<SubFormVipChallengeSub>(FORM_EDITOR::VipChallenge),
      EntryFor<SubFormVipFailureSub>(FORM_EDITOR::VipFailure),
      EntryFor<SubFormVipHospitalitySub>(FORM_EDITOR::VipHospitality),
      EntryFor<SubFormVipSuccessSub>(FORM_EDITOR::VipSuccess),
  };
}

}  // namespace game::layouts
