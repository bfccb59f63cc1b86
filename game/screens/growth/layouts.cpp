#include "game/screens/growth/sub_form_build_window_sub.h"

namespace game::layouts {

LayoutEntries growth() {
  return {
      EntryFor<SubFormBuildWindowSub>(FORM_EDITOR::BuildWindow),
  };
}

}  // namespace game::layouts
