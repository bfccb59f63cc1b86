/*
 * Lists the menu forms' layouts for the registry, one entry for each form, which ties the form's
 * class to its FORM_EDITOR id; the select menu and its switch variant are separate entries.
 */
#include "game/screens/menus/sub_form_manual_sub.h"
#include "game/screens/menus/sub_form_menu_action_sub.h"
#include "game/screens/menus/sub_form_menu_info_sub.h"
#include "game/screens/menus/sub_form_menu_select_sub.h"

namespace game::layouts {

LayoutEntries menus() {
  return {
      EntryFor<SubFormManualSub>(FORM_EDITOR::Manual),
      EntryFor<SubFormMenuActionSub>(FORM_EDITOR::MenuAction),
      EntryFor<SubFormMenuInfoSub>(FORM_EDITOR::MenuInfo),
      EntryFor<SubFormMenuSelectSub>(FORM_EDITOR::MenuSelect),
      EntryFor<SubFormMenuSelectSwitchSub>(FORM_EDITOR::MenuSelectSwitch),
  };
}

}  // namespace game::layouts
