#include "game/screens/reports/sub_form_customer_list_sub.h"

namespace game::layouts {

LayoutEntries reports() { return {EntryFor<SubFormCustomerListSub>(FORM_EDITOR::CustomerList)}; }

}  // namespace game::layouts
