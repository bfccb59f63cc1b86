/*
 * Builds the table that ties each setup form's FORM_EDITOR id to the class that describes it.
 */
#include "game/screens/setup/sub_form_clerk_change2_sub.h"
#include "game/screens/setup/sub_form_config_sub.h"
#include "game/screens/setup/sub_form_depart_name_sub.h"
#include "game/screens/setup/sub_form_review_sub.h"
#include "game/screens/setup/sub_form_save_sub.h"
#include "game/screens/setup/sub_form_sub_menu_sub.h"
#include "game/screens/setup/sub_form_test_effect_sub.h"

namespace game::layouts {

// The pairs are written out by hand: a form is in the table only if it has a line here, and that
// line needs the class's header above.
LayoutEntries setup() {
  return {
      EntryFor<SubFormClerkChange1Sub>(FORM_EDITOR::ClerkChange1),
      EntryFor<SubFormClerkChange2Sub>(FORM_EDITOR::ClerkChange2),
      EntryFor<SubFormConfigSub>(FORM_EDITOR::Config),
      EntryFor<SubFormDepartNameSub>(FORM_EDITOR::DepartName),
      EntryFor<SubFormReviewSub>(FORM_EDITOR::Review),
      EntryFor<SubFormSaveSub>(FORM_EDITOR::Save),
      EntryFor<SubFormSubMenuSub>(FORM_EDITOR::SubMenu),
      EntryFor<SubFormTestEffectSub>(FORM_EDITOR::TestEffect),
  };
}

}  // namespace game::layouts
