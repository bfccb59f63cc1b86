/*
 * A clerk without a tenant kind gets the plain explanation; for others the kind and the bonus go
 * in as two arguments, separated by a tab.
 */
#include "game/screens/setup/clerk_texts.h"

#include "game/core/app_data.h"
#include "game/core/data/clerk_data.h"
#include "game/screens/runtime/form_texts.h"

namespace game {

String ClerkExplanation(const ClerkData& clerk) {
  constexpr int kNoKind = -1;
  if (clerk.bonus_tenantKind_ == kNoKind) return FormTexts::LT(clerk.explain_);
  const String kind = AppData::GetTenantKindText(clerk.bonus_tenantKind_);
  return FormTexts::LT(clerk.explain_, kind + "\t" + clerk.bonus_param_);
}

}  // namespace game
