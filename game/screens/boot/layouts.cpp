/*
 * Pairs the form ids OpLoad and OpTitle with the sub-form classes that serve them.
 */
#include "game/screens/boot/sub_form_op_load_sub.h"
#include "game/screens/boot/sub_form_op_title_sub.h"

namespace game::layouts {

LayoutEntries boot() {
  return {
      EntryFor<SubFormOpLoadSub>(FORM_EDITOR::OpLoad),
      EntryFor<SubFormOpTitleSub>(FORM_EDITOR::OpTitle),
  };
}

}  // namespace game::layouts
