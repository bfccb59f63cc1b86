#include "game/screens/dialogs/sub_form_message_window_sub.h"
#include "game/screens/dialogs/sub_form_news_sub.h"
#include "game/screens/dialogs/sub_form_talk_sub.h"

namespace game::layouts {
namespace {

// Two filled-in message windows, which only the preview shows. They are notices, so that paging
// through the preview saves nothing.
struct SubFormMessageWindow_EndMessage : SubFormMessageWindowSub {
  explicit SubFormMessageWindow_EndMessage(LayoutOnly tag) : SubFormMessageWindowSub(tag) {
    constexpr int kBesideItsPlace = 115;
    message_ = LT("ゲームを終了します");
    offsetX_ = kBesideItsPlace;
    showOK_ = true;
  }
};

struct SubFormMessageWindow_Pattern0 : SubFormMessageWindowSub {
  explicit SubFormMessageWindow_Pattern0(LayoutOnly tag) : SubFormMessageWindowSub(tag) {
    message_ = LT("0");
    showOK_ = true;
  }
};

}  // namespace

LayoutEntries dialogs() {
  return {
      EntryFor<SubFormMessageWindow_EndMessage>(FORM_EDITOR::MessageWindow_EndMessage),
      EntryFor<SubFormMessageWindowSub>(FORM_EDITOR::MessageWindow),
      EntryFor<SubFormMessageWindow_Pattern0>(FORM_EDITOR::MessageWindow_Pattern0),
      EntryFor<SubFormNewsSub>(FORM_EDITOR::News),
      EntryFor<SubFormTalkSub>(FORM_EDITOR::Talk),
  };
}

}  // namespace game::layouts
