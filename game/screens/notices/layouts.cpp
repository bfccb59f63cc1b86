/*
 * Pairs each notice screen's class with its FORM_EDITOR id and returns the pairs as one table of
 * layout entries.
 */
#include "game/screens/notices/sub_form_act_emotion_sub.h"
#include "game/screens/notices/sub_form_act_get_sub.h"
#include "game/screens/notices/sub_form_act_welcome_sub.h"
#include "game/screens/notices/sub_form_ad_info_sub.h"
#include "game/screens/notices/sub_form_ad_list_sub.h"
#include "game/screens/notices/sub_form_before_news_sub.h"

namespace game::layouts {

// A further notice needs both its header above and an entry here, with the id that belongs to its
// class.
LayoutEntries notices() {
  return {
      EntryFor<SubFormActEmotionSub>(FORM_EDITOR::ActEmotion),
      EntryFor<SubFormActGetSub>(FORM_EDITOR::ActGet),
      EntryFor<SubFormActWelcomeSub>(FORM_EDITOR::ActWelcome),
      EntryFor<SubFormAdInfoSub>(FORM_EDITOR::AdInfo),
      EntryFor<SubFormAdListSub>(FORM_EDITOR::AdList),
      EntryFor<SubFormBeforeNewsSub>(FORM_EDITOR::BeforeNews),
  };
}

}  // namespace game::layouts
