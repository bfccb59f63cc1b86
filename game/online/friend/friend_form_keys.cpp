// The friend screen's update: the keys of each page and the moves between pages.

#include "framework/app/canvas.h"
#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/base/scope_exit.h"
#include "framework/base/swallow.h"
#include "framework/form/form_manager_base.h"
#include "framework/language/pelmo_text.h"
#include "framework/media/seb.h"
#include "framework/native/main_panel.h"
#include "framework/online/pelmo_base.h"
#include "game/core/app_data.h"
#include "game/core/res.h"
#include "game/core/save_slots.h"
#include "game/online/friend/friend_data.h"
#include "game/online/friend/friend_form.h"
#include "game/screens/dialogs/sub_form_talk_sub.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/sub_form_dialog.h"
#include "res/com.h"

namespace game {
namespace {

constexpr int kNameMaxLength = 12;
constexpr int kFriendIdMaxLength = 9;
constexpr int kTalkCharacter = 0;
constexpr const char* kNicknameLabel = "ﾆｯｸﾈｰﾑ";
constexpr const char* kFriendIdLabel = "フレンドのID";

// AcceptBonus pushes these in order and they are shown in the same order, before the reports on
// the new friends.
constexpr std::array kBonusTalks{
    "おめでとうございます!<br>新しい<co=60,100,200>フレンド</co>が登録されボーナスが入りました!",
    "一緒にプレイしていれば今後もボーナスが入っていきますよ!",
    "ちなみに<co=255,0,0>アプリは削除しないで</co>下さいね。削除するとフレンドが全部消えて"
    "戻せなくなってしまいます。",
};

bool Pulse(int keys) { return Canvas::GetInstance().CheckKeyPulse(keys); }

bool Repeat(int keys) { return Canvas::GetInstance().CheckKeyRepeat(keys); }

// One call moves the sprite on by one frame, so a second call in the same update would double its
// speed. A sprite that is not there is passed over.
void AdvanceComSprite(RESCOM_SEB::Id id) {
  if (const SebPtr seb = Res::GetSeb(id)) seb->Frame();
}

}  // namespace

bool FriendForm::Select() const { return Pulse(Canvas::KEY_SELECT); }

bool FriendForm::Back() const { return SoftLabelControll::IsPushSoftLabel(SoftLabel::MODORU); }

// Moves a two-choice cursor; true when it moved.
bool FriendForm::Toggled(bool forward, bool backward) {
  // With two choices both directions lead to the other one, so pressing both keys at once still
  // moves the cursor only once.
  if (!forward && !backward) return false;
  select_ = (select_ + 1) % 2;
  return true;
}

void FriendForm::PushAbove(const FormPtr& form) { Push(form); }

void FriendForm::PushPage(int type) {
  auto page = std::make_shared<FriendForm>(type);
  // The friend is handed over before the push, so the new page has it from its first update.
  page->friend_ = friend_;
  PushAbove(page);
}

// The counter and the finger sprites advance on every update, even while the page is busy. After
// that exactly one handler, chosen by the page's type, reads the keys.
bool FriendForm::UpdatePage() {
  MyFormBase::Update();
  loopCounter_ = NextFrame(loopCounter_);
  AdvanceComSprite(RESCOM_SEB::FINGER_L);
  AdvanceComSprite(RESCOM_SEB::FINGER_R);
  // While work is under way the keys are not read, so no second request can be started from here
  // and the page cannot be closed by a key.
  if (IsBusy()) return true;
  // This comes before the switch because the handlers choose rows and applicants from lists_.
  ReadLists();
  switch (type_) {
    case TYPE_INPUT_NAME:
    case TYPE_RENAME:
      return UpdateNameEntry();
    case TYPE_FRIEND_LIST:
      return UpdateFriendList();
    case TYPE_SEARCH:
      return UpdateSearch();
    case TYPE_APPLY:
      return UpdateApply();
    case TYPE_APPLY_CONFIRM:
      return UpdateApplyConfirm();
    case TYPE_APPROVE:
      return UpdateApprove();
    case TYPE_APPROVE2:
      return UpdateApproveReport();
    case TYPE_REFUSE:
      return UpdateRefuse();
    case TYPE_REFUSE2:
      return UpdateRemove();
    case TYPE_ERROR_MSG:
      AdvanceComSprite(RESCOM_SEB::BARW);
      if (Select()) Pop();
      return CloseOnBack();
    case TYPE_ABOUT_FRIEND:
      if (Select()) Pop();
      return CloseOnBack();
    case TYPE_NEW_FRIEND_BONUS1:
      return UpdateBonusOffer();
    case TYPE_NEW_FRIEND_BONUS2:
      return UpdateBonusReport();
    default:
      return CloseOnBack();
  }
}

// The result is true whether or not the page closed, so handlers can end with this call.
bool FriendForm::CloseOnBack() {
  if (Back()) Pop();
  return true;
}

// --- Names and IDs ---

bool FriendForm::UpdateNameEntry() {
  // Row 0 opens the text panel; row 1 checks the name and sends it. A name that fails the check
  // leaves the page open with its message box above.
  Toggled(Repeat(Canvas::KEY_UP), Repeat(Canvas::KEY_DOWN));
  if (!Select()) return CloseOnBack();
  if (select_ == 0) {
    OpenTextPanel(kNicknameLabel, kNameMaxLength, TextBox::KANA);
    return true;
  }
  if (!CheckName()) return CloseOnBack();
  if (type_ == TYPE_INPUT_NAME) {
    StartRegistration();
  } else if (text_ == friendData_->GetFriendName()) {
    Pop();
  } else {
    StartRename();
  }
  return true;
}

// The panel answers later, on the UI thread; it keeps the page alive until then.
void FriendForm::OpenTextPanel(const String& label, int maxLength, int inputMode) {
  SetSoftLabel(SoftLabel::NONE, SoftLabel::NONE);
  canvas_->UpdateSoftLabel();
  // The labels come back and the forms are redrawn when this function ends, even if opening the
  // panel throws. It does not wait for the player's answer.
  const ScopeExit afterwards([this] {
    ShowSoftLabels();
    formMan_->DrawAllForms();
  });
  // The panel names the field in its complaints.
  const String itemName = PelmoText::LT(label);
  auto panel =
      std::make_shared<InputPanel>(PelmoText::LT(label), text_, maxLength, inputMode, itemName);
  panel->SetItemName(itemName);
  auto self = std::static_pointer_cast<FriendForm>(shared_from_this());
  panel->Show(*canvas_, [self](const String& result) {
    // An empty answer leaves the earlier text as it was.
    if (!result.IsEmpty()) self->text_ = result;
  });
}

// Each failure is explained in a message box, and the page stays.
bool FriendForm::CheckName() {
  // The first failing test decides the message. A name of three spaces passes the first test and
  // fails the second. Trimming serves the test only, and text_ keeps its spaces.
  const char* complaint = nullptr;
  if (text_.IsEmpty()) {
    complaint = "ﾆｯｸﾈｰﾑを入力してください";
  } else if (text_.Trim().IsEmpty()) {
    complaint = "空白以外で入力してください";
  } else if (!FriendData::IsEffectiveRegistName(text_)) {
    complaint = "利用できない文字があります";
  }
  if (complaint) ShowCheckDialog(complaint);
  return complaint == nullptr;
}

// The renaming asks with two buttons, either of which closes the box.
void FriendForm::ShowCheckDialog(const String& text) {
  const auto buttons =
      type_ == TYPE_RENAME ? SubFormDialog::BUTTON_ID::YES_NO : SubFormDialog::BUTTON_ID::OK;
  PushAbove(MessageBox(PelmoText::LT(text), buttons));
}

bool FriendForm::UpdateSearch() {
  Toggled(Pulse(Canvas::KEY_UP), Pulse(Canvas::KEY_DOWN));
  if (!Select()) return CloseOnBack();
  // A set select2_ takes precedence over the cursor and turns the press into an invitation. It is
  // cleared first, so the next press acts on the rows again.
  if (select2_ != 0) {
    select2_ = 0;
    SendInvitation();
  } else if (select_ == 0) {
    OpenTextPanel(kFriendIdLabel, kFriendIdMaxLength, TextBox::NUMBER);
  } else {
    ConfirmSearch();
  }
  return CloseOnBack();
}

void FriendForm::ConfirmSearch() {
  // Commas are dropped so that 123,456,789 compares equal to the bare ID 123456789. The player's
  // own ID is turned down here, before any search starts.
  text2_ = text_.Replace(",", "");
  if (text2_.IsEmpty()) {
    ShowCheckDialog("フレンドIDを入力してください");
  } else if (text2_ == friendData_->GetFriendID()) {
    ShowCheckDialog("自分以外のフレンドIDを\n入力してください");
  } else {
    StartSearch();
  }
}

String FriendForm::InvitationText(const FriendData& friendData) {
  return friendData.INTRODUCTION_TEXT.Replace("<0>", friendData.GetFriendID());
}

// A failure is answered with an error box above the page, which stays open.
void FriendForm::SendInvitation() {
  try {
    FriendData::ActionSendMail(friendData_->INTRODUCTION_SUBJECT, InvitationText(*friendData_));
  } catch (const std::exception& error) {
    if (Config::PRINT) Log::Info("FriendForm: the invitation", &error);
    PushAbove(MakeErrorDialog());
  }
}

// --- The list ---

bool FriendForm::UpdateFriendList() {
  // The renaming label is handled first and ends the update, so the same update neither moves the
  // cursor nor opens a row.
  if (SoftLabelControll::IsPushSoftLabel(SoftLabel::RENAME)) {
    PushPage(TYPE_RENAME);
    return true;
  }
  MoveListCursor();
  if (!Select()) return CloseOnBack();
  if (select_ < FRIEND_LIST_MAX) {
    ChooseListRow();
  } else {
    ChooseListButton();
  }
  return CloseOnBack();
}

// Positions 0 to kRows - 1 are the rows of the current page, and kRows is the line of two buttons
// below them. The cursor wraps through all of these but never rests on a row past the end of the
// list. It relies on at least one row and one page, since both are used in remainders.
void FriendForm::MoveListCursor() {
  constexpr int kRows = FRIEND_LIST_MAX;
  const int most = FriendMax();
  const int pages = PageCount();
  const auto pastTheEnd = [&] { return select_ < kRows && select_ + page_ * kRows >= most; };
  if (Pulse(Canvas::KEY_UP)) {
    // Adding kRows modulo kRows + 1 is one step back without going negative. If kRows were 5,
    // position 0 would go to the buttons at 5, and 5 to row 4. With 12 entries on the third page,
    // row 4 is past the end, so the cursor lands on (12 - 1) % 5, which is row 1.
    select_ = (select_ + kRows) % (kRows + 1);
    if (pastTheEnd()) select_ = (most - 1) % kRows;
  }
  if (Pulse(Canvas::KEY_DOWN)) {
    // One step forward, with the same wrap. In that example, going down from row 1 reaches the
    // unused row 2 and so jumps on to the buttons.
    select_ = (select_ + kRows + 2) % (kRows + 1);
    if (pastTheEnd()) select_ = kRows;
  }
  const bool left = Pulse(Canvas::KEY_LEFT);
  const bool right = Pulse(Canvas::KEY_RIGHT);
  // On the button line left and right switch between the two buttons, and the page of the list
  // stays.
  if (select_ == kRows) {
    if (left || right) select2_ = (select2_ + 1) % 2;
    return;
  }
  if (left) page_ = (pages + page_ - 1) % pages;
  if (right) page_ = (page_ + 1) % pages;
  // The last page may be shorter, so a cursor kept from a fuller page is pulled up to its last
  // used row.
  if (pastTheEnd()) select_ = (most - 1) % kRows;
}

void FriendForm::ChooseListRow() {
  // The row's index counts through all pages, and RowAt tells what stands there. A row of any
  // other kind than the three below opens nothing.
  const RowContent row = RowAt(select_ + FRIEND_LIST_MAX * page_);
  std::shared_ptr<FriendForm> page;
  if (row.kind == Row::kApplicant) {
    page = std::make_shared<FriendForm>(TYPE_APPROVE);
    // The applicants' row opens the first one; ResumeApprove then leads on to the others.
    page->friend_ = lists_.applicants[0];
  } else if (row.kind == Row::kFriend) {
    // The refusal page serves friends and applicants alike, and UpdateRefuse tells them apart.
    page = std::make_shared<FriendForm>(TYPE_REFUSE);
    page->friend_ = lists_.friends[row.friendIndex];
  } else if (row.kind == Row::kEmpty) {
    page = std::make_shared<FriendForm>(TYPE_SEARCH);
  }
  if (page) PushAbove(page);
}

void FriendForm::ChooseListButton() {
  if (select2_ == 1) {
    SendInvitation();
  } else {
    PushPage(TYPE_ABOUT_FRIEND);
  }
}

// --- Requests ---

bool FriendForm::UpdateApply() {
  Toggled(Pulse(Canvas::KEY_LEFT), Pulse(Canvas::KEY_RIGHT));
  if (!Select()) return CloseOnBack();
  // Without a friend to apply to, the first choice closes the page just as the second does.
  if (select_ == 0 && friend_) {
    StartApply();
    return true;
  }
  Pop();
  return true;
}

bool FriendForm::UpdateApplyConfirm() {
  Toggled(Pulse(Canvas::KEY_LEFT), Pulse(Canvas::KEY_RIGHT));
  if (!Select()) return CloseOnBack();
  if (select_ == 0) {
    FriendData::ActionSendMail(friendData_->INTRODUCTION_APPLY_SUBJECT,
                               friendData_->INTRODUCTION_APPLY_TEXT);
  } else {
    Pop();
  }
  return CloseOnBack();
}

bool FriendForm::UpdateApprove() {
  // While next_ is set, this page waits for the page it opened and reads no keys. It goes on once
  // it is active again.
  if (next_) {
    if (Active()) ResumeApprove();
    return true;
  }
  Toggled(Pulse(Canvas::KEY_LEFT), Pulse(Canvas::KEY_RIGHT));
  if (!Select()) return CloseOnBack();
  if (select_ == 0) {
    StartApprove();
    return true;
  }
  // Keeping the pointer lets ResumeApprove ask for the page's type after that page has closed.
  next_ = std::make_shared<FriendForm>(TYPE_REFUSE);
  next_->friend_ = friend_;
  PushAbove(next_);
  return true;
}

// The page that this one pushed has closed: offer the next applicant, or close.
void FriendForm::ResumeApprove() {
  // The type must be read before next_ is cleared. It tells only which page was open, not what was
  // chosen there: if the player backed out of refusing, the applicant is still in the list and can
  // be offered again.
  const bool refused = next_->GetType() == TYPE_REFUSE;
  const bool noneLeft = lists_.applicants.IsEmpty();
  if (refused) {
    next_ = nullptr;
    if (noneLeft) {
      Pop();
    } else {
      friend_ = lists_.applicants[0];
    }
    return;
  }
  // The count is taken before the refresh starts, which changes the lists on its worker.
  StartRefreshAfterApproval();
  next_ = nullptr;
  if (noneLeft) Pop();
}

bool FriendForm::UpdateApproveReport() {
  frame_ = NextFrame(frame_);
  // Keys are ignored until the animation has reached its end, so the report cannot be dismissed
  // early.
  if (frame_ < PLAY_BONUS_END_FRAME) return true;
  AdvanceComSprite(RESCOM_SEB::BARW);
  if (Select() || Back()) Pop();
  return true;
}

bool FriendForm::UpdateRefuse() {
  Toggled(Pulse(Canvas::KEY_LEFT), Pulse(Canvas::KEY_RIGHT));
  if (!Select()) return CloseOnBack();
  if (select_ == 1 || !friend_) {
    Pop();
  } else if (friend_->IsFriend()) {
    // Removing a friend needs a second confirmation, while an applicant is refused at once. The
    // push comes before the pop because the new page is placed relative to this one.
    PushPage(TYPE_REFUSE2);
    Pop();
  } else {
    StartRefuse();
  }
  return true;
}

bool FriendForm::UpdateRemove() {
  Toggled(Pulse(Canvas::KEY_LEFT), Pulse(Canvas::KEY_RIGHT));
  if (!Select()) return CloseOnBack();
  if (select_ == 0 && friend_) {
    // After this second confirmation the removal goes the same way as the refusal of an applicant.
    StartRefuse();
  } else {
    Pop();
  }
  return true;
}

// --- The new friends' bonus ---

int FriendForm::BonusCount() const { return apdat_->GetSysInt(SYSSAVEI::FRIEND_BONUS_COUNT); }

bool FriendForm::UpdateBonusOffer() {
  frame_ = NextFrame(frame_);
  formMan_->DrawAllForms();
  if (frame_ < PLAY_BONUS_END_FRAME) return true;
  // Once the count has reached its limit only one choice is left, and the arrows keep it at 0, as
  // (1 + 0 - 1) % 1 is 0. With two choices, left from 0 gives (2 + 0 - 1) % 2, which is 1.
  const int choices = BonusCount() < NEWFRIEND_BONUS_MAX ? 2 : 1;
  bool confirmed = false;
  if (Repeat(Canvas::KEY_LEFT)) {
    select_ = (choices + select_ - 1) % choices;
  } else if (Repeat(Canvas::KEY_RIGHT)) {
    select_ = (choices + select_ + 1) % choices;
  } else {
    confirmed = Select();
  }
  // The back key counts only when nothing was confirmed in the same update, so accepting wins over
  // leaving.
  const bool declined = (confirmed && select_ != 0) || (!confirmed && Back());
  if (confirmed && select_ == 0) {
    AcceptBonus();
  } else if (declined) {
    friendData_->alreadyCheckNewFriendBonus_ = true;
    Pop();
  }
  return true;
}

// Each push lands directly above this page, so the last pushed shows last.
void FriendForm::AcceptBonus() {
  for (const char* talk : kBonusTalks) {
    PushAbove(std::make_shared<SubFormTalkSub>(kTalkCharacter, PelmoText::LT(talk), String()));
  }
  // There is one report for each new friend, and each grants its own bonus when it closes. This
  // page pops last, since the pushes are placed relative to it.
  for (const Friend& newFriend : lists_.newFriends) {
    auto report = std::make_shared<FriendForm>(TYPE_NEW_FRIEND_BONUS2);
    report->friend_ = newFriend;
    PushAbove(report);
  }
  Pop();
}

bool FriendForm::UpdateBonusReport() {
  frame_ = NextFrame(frame_);
  formMan_->DrawAllForms();
  if (frame_ < PLAY_BONUS2_END_FRAME) {
    // A press during the animation only jumps to its end; another press is needed to close the
    // report.
    if (Select()) frame_ = PLAY_BONUS2_END_FRAME;
    return true;
  }
  AdvanceComSprite(RESCOM_SEB::BARW);
  // Leaving with the back key grants the bonus too.
  if (Select() || Back()) GrantBonus();
  return true;
}

// The bonus is paid only below the limit: with one left, this call pays it and raises the count to
// the limit, and the next pays nothing.
void FriendForm::GrantBonus() {
  const int received = BonusCount();
  if (received < NEWFRIEND_BONUS_MAX) {
    friendData_->PlayBonus(friendData_->PLAY_NEW_FRIEND_BONUS);
    apdat_->SetSysInt(SYSSAVEI::FRIEND_BONUS_COUNT, received + 1);
  }
  // The friend leaves the list of new ones even when no bonus was paid. The save follows, so that
  // it holds the bonus, the count and this removal together.
  if (friend_) friendData_->RemoveNewFriend(friend_->friendId_);
  try {
    PelmoBase::GetInstance().SaveAll();
  } catch (const std::exception& error) {
    // The bonus stays granted in memory; the next save writes it.
    Swallow("FriendForm: saving the bonus", error);
  }
  Pop();
}

}  // namespace game
