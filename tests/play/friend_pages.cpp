/*
 * Opens a page about friends by its name, without the play that would lead there. ShowFriendPage
 * looks the name up in a table, fills the page with a player from the current state, or with a
 * sample if there is none, and pushes it on the form manager. The name "friend" leaves the choice
 * of page to the state itself.
 */
#include "tests/play/friend_pages.h"

#include <array>
#include <utility>

#include "framework/form/form_manager_base.h"
#include "game/core/screen_bridge.h"
#include "game/online/friend/friend_data.h"
#include "game/online/friend/friend_form.h"

namespace play {
namespace {

using game::FriendForm;

constexpr const char* kStatesChoice = "friend";

// The size must match the entries, since a surplus element would have a null name, with which
// ShowFriendPage compares.
constexpr std::array<std::pair<const char*, int>, 14> kPages{{
    {"friend-name", FriendForm::TYPE_INPUT_NAME},
    {"friend-rename", FriendForm::TYPE_RENAME},
    {"friend-list", FriendForm::TYPE_FRIEND_LIST},
    {"friend-search", FriendForm::TYPE_SEARCH},
    {"friend-apply", FriendForm::TYPE_APPLY},
    {"friend-applied", FriendForm::TYPE_APPLY_CONFIRM},
    {"friend-approve", FriendForm::TYPE_APPROVE},
    {"friend-approved", FriendForm::TYPE_APPROVE2},
    {"friend-refuse", FriendForm::TYPE_REFUSE},
    {"friend-remove", FriendForm::TYPE_REFUSE2},
    {"friend-error", FriendForm::TYPE_ERROR_MSG},
    {"friend-about", FriendForm::TYPE_ABOUT_FRIEND},
    {"friend-bonus", FriendForm::TYPE_NEW_FRIEND_BONUS1},
    {"friend-bonus-report", FriendForm::TYPE_NEW_FRIEND_BONUS2},
}};

// A stand-in for the pages about another player when the state knows nobody.
game::Friend SamplePlayer(int state) {
  constexpr int kSampleMinutes = 754;
  return game::Friend("123456789", "Mika", state, kSampleMinutes, 0);
}

// Takes the first applicant or the first friend, depending on what the page is about. The sample
// gets the matching state, so the page sees the kind of player it expects.
game::Friend PlayerFor(const game::FriendData& friends, int type) {
  const bool aboutAnApplicant =
      type == FriendForm::TYPE_APPROVE || type == FriendForm::TYPE_APPROVE2 ||
      type == FriendForm::TYPE_APPLY || type == FriendForm::TYPE_APPLY_CONFIRM;
  const fw::Vector<game::Friend> known =
      aboutAnApplicant ? friends.ApplyList() : friends.FriendList();
  if (!known.IsEmpty()) return known[0];
  return SamplePlayer(aboutAnApplicant ? game::Friend::STATE_APPLY : game::Friend::STATE_FRIEND);
}

std::shared_ptr<game::FormBase> MakePage(game::FriendData& friends, int type) {
  // The error page has its own factory and needs no player.
  if (type == FriendForm::TYPE_ERROR_MSG) {
    return FriendForm::MakeErrorDialog(nullptr, nullptr, friends);
  }
  auto page = std::make_shared<FriendForm>(type);
  // Set before the page is pushed, so it is never shown without its player.
  page->friend_ = PlayerFor(friends, type);
  return page;
}

}  // namespace

bool ShowFriendPage(const std::string& name) {
  game::FriendData& friends = fw::Deref(game::FriendData::GetInstance());
  game::FormManagerBase& forms = game::ScreenRuntime::Manager();
  if (name == kStatesChoice) {
    forms.Push(friends.GetCurrentForm());
    return true;
  }
  for (const auto& [pageName, type] : kPages) {
    if (name != pageName) continue;
    forms.Push(MakePage(friends, type));
    return true;
  }
  // An unknown name pushes nothing and leaves the caller to report it.
  return false;
}

// Gives "friend|friend-name|friend-rename" and so on, from the same table as the lookup, so the
// two cannot drift apart.
std::string FriendPageNames() {
  std::string names = kStatesChoice;
  for (const auto& page : kPages) names += std::string("|") + page.first;
  return names;
}

}  // namespace play
