// The friend screen's exchanges with the friend server. Each runs on a worker that only calls the
// server, with copies of what it sends; its outcome is applied on the UI thread, which then
// hands the page back to its keys. A failure pushes a report above the page, which stays unless
// said otherwise.

#include "framework/base/config.h"
#include "framework/base/hooks.h"
#include "framework/base/log.h"
#include "framework/base/swallow.h"
#include "framework/form/form_manager_base.h"
#include "framework/online/http.h"
#include "framework/online/pelmo_base.h"
#include "game/core/app_constants.h"
#include "game/online/friend/friend_data.h"
#include "game/online/friend/friend_form.h"
#include "game/screens/runtime/form_manager.h"

namespace game {
namespace {

constexpr int kMinutesUnsent = -1;

void SaveSystem() { PelmoBase::GetInstance().Save(); }

}  // namespace

void FriendForm::StartTask(const char* name, Work work, Done done, Failed failed) {
  auto self = std::static_pointer_cast<FriendForm>(shared_from_this());
  FriendData& friends = *friendData_;
  JThread worker([self, name, &friends, work = std::move(work), done = std::move(done),
                  failed = std::move(failed)] {
    std::exception_ptr error;
    String serverText = "";
    try {
      work(friends);
    } catch (const std::exception& caught) {
      if (Config::PRINT) Log::Info(String("FriendForm: ") + name, caught);
      error = std::current_exception();
      serverText = Http::PopErrorText();
    }
    Hooks::Get().RunOnUiThread([self, name, error, serverText, done,
                                failed] { self->EndTask(name, error, serverText, done, failed); },
                               false);
  });
  th_ = worker;
  worker.Start();
  ShowSoftLabels();
}

void FriendForm::EndTask(const char* name, const std::exception_ptr& error,
                         const String& serverText, const Done& done, const Failed& failed) {
  th_ = JThread();
  try {
    if (error) {
      failed(serverText);
    } else {
      done();
    }
  } catch (const std::exception& caught) {
    Swallow(name, caught);
  }
  ShowSoftLabels();
}

FriendForm::Failed FriendForm::ReportDefault() {
  return [this](const String& /*serverText*/) { PushAbove(MakeErrorDialog()); };
}

FriendForm::Failed FriendForm::ReportServerText() {
  return [this](const String& serverText) { PushAbove(MakeErrorDialog(serverText, nullptr)); };
}

// The server's text may name the other player as "<0>".
FriendForm::Failed FriendForm::ReportServerTextWithName() {
  return [this](const String& serverText) {
    const String name = friend_ ? friend_->name_ : String();
    PushAbove(MakeErrorDialog(serverText, name));
  };
}

// Reports the own play minutes when they changed since the last report, then fetches the lists.
// A failure closes the list, leaving the report where the list was opened.
void FriendForm::StartListRefresh() {
  const int minutes = friendData_->GetSaveInt(FriendData::FRISAVEI_MINUTE_MY);
  const Work work = [minutes](FriendData& friends) {
    SaveSystem();
    if (friends.previousUpdateMinute_ != minutes) {
      friends.CgiRegistFriend(nullptr, minutes);
      friends.previousUpdateMinute_ = minutes;
    }
    friends.RefreshFriendList();
  };
  const Failed closeTheList = [this](const String& /*serverText*/) {
    PushAbove(MakeErrorDialog());
    Pop();
  };
  StartTask(
      "the list refresh", work, [] {}, closeTheList);
}

bool FriendForm::IsBootFormOnStack() const {
  const FormManagerBase& forms = *formMan_;
  for (int index = 0; index < forms.GetFormsNum(); ++index) {
    if (forms.GetForm(index)->GetId() == AppConstants::FORMID_BOOT) return true;
  }
  return false;
}

// The name is kept only once the server has taken it.
void FriendForm::StartRegistration() {
  const String name = text_;
  const int minutes = friendData_->GetSaveInt(FriendData::FRISAVEI_MINUTE_MY);
  const Work work = [name, minutes](FriendData& friends) {
    friends.CgiRegistFriend(name, minutes);
    friends.SetFriendName(name);
    SaveSystem();
  };
  const Done openTheList = [this] {
    if (!IsBootFormOnStack()) PushAbove(std::make_shared<FriendForm>(TYPE_FRIEND_LIST));
    Pop();
  };
  StartTask("the registration", work, openTheList, ReportDefault());
}

void FriendForm::StartRename() {
  const String name = text_;
  const Work work = [name](FriendData& friends) {
    friends.CgiRegistFriend(name, kMinutesUnsent);
    friends.SetFriendName(name);
    SaveSystem();
  };
  StartTask(
      "the rename", work, [this] { Pop(); }, ReportDefault());
}

// A search that finds nobody says so in the default report, and the search page stays.
void FriendForm::StartSearch() {
  const String friendId = text2_;
  const auto found = std::make_shared<std::optional<Friend>>();
  const Work work = [friendId, found](FriendData& friends) {
    *found = friends.CgiSearchFriend(friendId);
  };
  const Done offer = [this, found] {
    if (!*found) {
      PushAbove(MakeErrorDialog());
      return;
    }
    auto apply = std::make_shared<FriendForm>(TYPE_APPLY);
    apply->friend_ = *found;
    PushAbove(apply);
  };
  StartTask("the search", work, offer, ReportServerText());
}

void FriendForm::StartApply() {
  const String friendId = friend_->friendId_;
  const Work work = [friendId](FriendData& friends) { friends.CgiApplyFriend(friendId); };
  const Done report = [this] {
    PushPage(TYPE_APPLY_CONFIRM);
    Pop();
  };
  StartTask("the apply", work, report, ReportServerTextWithName());
}

void FriendForm::StartApprove() {
  const String friendId = friend_->friendId_;
  const Work work = [friendId](FriendData& friends) { friends.CgiApproveFriend(friendId); };
  const Done report = [this] {
    next_ = std::make_shared<FriendForm>(TYPE_APPROVE2);
    next_->friend_ = friend_;
    PushAbove(next_);
  };
  StartTask("the approve", work, report, ReportServerTextWithName());
}

// The approve page then offers the next applicant, or closes when none is left.
void FriendForm::StartRefreshAfterApproval() {
  const Work work = [](FriendData& friends) { friends.RefreshFriendList(); };
  const Done nextApplicant = [this] {
    ReadLists();
    if (lists_.applicants.IsEmpty()) {
      Pop();
    } else {
      friend_ = lists_.applicants[0];
    }
  };
  StartTask("the refresh after approval", work, nextApplicant, ReportServerText());
}

// Refusing an applicant and removing a friend are the same request. The lists are fetched again
// before the page closes, so that the list below shows the change.
void FriendForm::StartRefuse() {
  const String friendId = friend_->friendId_;
  const Work work = [friendId](FriendData& friends) {
    friends.CgiRefuseFriend(friendId);
    friends.RefreshFriendList();
  };
  StartTask(
      "the refuse", work, [this] { Pop(); }, ReportServerTextWithName());
}

}  // namespace game
