/*
 * Gathers the report screens into one list that pairs each screen's class with its id in the form
 * editor.
 */
#include "game/screens/reports/sub_form_annual_report_sub.h"
#include "game/screens/reports/sub_form_customer_list_sub.h"
#include "game/screens/reports/sub_form_hi_score_sub.h"
#include "game/screens/reports/sub_form_information1_sub.h"
#include "game/screens/reports/sub_form_information2_sub.h"
#include "game/screens/reports/sub_form_information4_sub.h"
#include "game/screens/reports/sub_form_information5_sub.h"
#include "game/screens/reports/sub_form_last_hi_score_sub.h"
#include "game/screens/reports/sub_form_quest_more_info_sub.h"
#include "game/screens/reports/sub_form_questionnaire_sub.h"

namespace game::layouts {

// A new screen needs both its include and an entry here. The class is a template argument and the
// id an ordinary one, matched by hand, so a copied line must have both changed. The order of the
// entries follows the includes above.
LayoutEntries reports() {
  return {
      EntryFor<SubFormAnnualReportSub>(FORM_EDITOR::AnnualReport),
      EntryFor<SubFormCustomerListSub>(FORM_EDITOR::CustomerList),
      EntryFor<SubFormHiScoreSub>(FORM_EDITOR::HiScore),
      EntryFor<SubFormInformation1Sub>(FORM_EDITOR::Information1),
      EntryFor<SubFormInformation2Sub>(FORM_EDITOR::Information2),
      EntryFor<SubFormInformation4Sub>(FORM_EDITOR::Information4),
      EntryFor<SubFormInformation5Sub>(FORM_EDITOR::Information5),
      EntryFor<SubFormLastHiScoreSub>(FORM_EDITOR::LastHiScore),
      EntryFor<SubFormQuestMoreInfoSub>(FORM_EDITOR::QuestMoreInfo),
      EntryFor<SubFormQuestionnaireSub>(FORM_EDITOR::Questionnaire),
  };
}

}  // namespace game::layouts
