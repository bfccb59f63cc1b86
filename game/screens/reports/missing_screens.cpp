#include "game/screens/runtime/screen_makers.h"

namespace game::Screens {

// TODO(screen): Screens::TenantServiceConfirm
[[gnu::weak]] FormPtr TenantServiceConfirm(Tenant&, int) {
  throw NotSupportedException("TenantServiceConfirm");
}

// TODO(screen): Screens::CompatFacilityList
[[gnu::weak]] FormPtr CompatFacilityList(int) { throw NotSupportedException("CompatFacilityList"); }

// TODO(screen): Screens::CustomerCard
[[gnu::weak]] FormPtr CustomerCard(const Vector<CustomerData*>&, int) {
  throw NotSupportedException("CustomerCard");
}

}  // namespace game::Screens
