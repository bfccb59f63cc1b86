// The migration screen's menu, its update and the handling of its worker's results. The worker's
// sequences are in migration_form_thread.cpp and the drawing in migration_form_draw.cpp.

#include "game/online/migration/migration_form.h"

#include "framework/app/canvas.h"
#include "framework/app/dialog.h"
#include "framework/base/boxed_values.h"
#include "framework/base/jcalendar.h"
#include "framework/base/swallow.h"
#include "framework/io/record_store.h"
#include "framework/language/pelmo_text.h"
#include "framework/native/main_panel.h"
#include "framework/online/http.h"
#include "framework/online/pelmo_base.h"
#include "game/core/app_data.h"
#include "game/core/save_slots.h"
#include "game/online/account/login_form.h"
#include "game/online/migration/migration.h"
#include "game/screens/boot/boot_form.h"
#include "game/screens/dialogs/sub_form_message_window_sub.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/key.h"

namespace game {
namespace {

constexpr int kRowCount = 2;
constexpr int kCodeLength = 12;
// ThreadInterrupt multiplies these two: 10 sleeps of 100 ms, so it waits about one second for a
// worker that does not end.
constexpr int kInterruptWaits = 10;
constexpr int kInterruptWaitMillis = 100;
constexpr int kMillisPerSecond = 1000;

constexpr const char* kFailed = "エラーが発生しました";
constexpr const char* kReceiveTitle = "データ受信";
constexpr const char* kLinkedDataFound =
    "最終更新[<0>]<br>ペルモアカウントに紐づいたデータが見つかりました。<br>"
    "このデータで復元しますか?";
constexpr const char* kEnterCode = "ｺｰﾄﾞ入力";
constexpr const char* kNo = "いいえ";
constexpr const char* kYes = "はい";
constexpr const char* kCodeLabel = "ﾃﾞｰﾀｺｰﾄﾞを入力して下さい";
constexpr const char* kCodeItem = "ﾃﾞｰﾀｺｰﾄﾞ";
constexpr const char* kDoneTitle = "完了";
constexpr const char* kDoneText = "データの移行が完了しました。\nアプリを再起動します";

String TwoDigits(int value) { return String::ValueOf(value).PadLeft(2, u'0'); }

}  // namespace

MigrationForm::MigrationForm() : MyFormBase(FORMID_MIGRATION) {
  // The pointer is static and shared by the forms of this class. It is set here because the result
  // handlers follow it without a null test.
  mig_ = &MyMigration::GetInstance();
}

// A worker holds the screen until it ends, so none runs here.
MigrationForm::~MigrationForm() = default;

std::shared_ptr<MigrationForm> MigrationForm::CreateMigration() {
  return std::make_shared<MigrationForm>();
}

// Only stores the request; Init starts the worker. The stored mode also makes IsPreOrdered true,
// which keeps the back key from closing the form and makes FinishHandling pop it.
std::shared_ptr<MigrationForm> MigrationForm::CreateMigrationThread(int thMode, std::any arg) {
  auto form = std::make_shared<MigrationForm>();
  form->thExeOrderMode_ = thMode;
  form->thExeOrderArg_ = std::move(arg);
  return form;
}

String MigrationForm::ToString() const { return "MigrationForm:" + String::ValueOf(state_); }

bool MigrationForm::IsPreOrdered() const { return thExeOrderMode_ != -1; }

int MigrationForm::GetTouchValue(int type, int index) {
  if (IsSelectValue(type)) return migrationSelect_;
  return MyFormBase::GetTouchValue(Key::TypeOf(type), index);
}

void MigrationForm::SetTouchValue(int type, int value) {
  if (IsSelectValue(type)) {
    migrationSelect_ = value;
    return;
  }
  MyFormBase::SetTouchValue(Key::TypeOf(type), value);
}

// The touch values of the menu rows: the base plus the row, as DrawRow registers them, so 8192000
// is the send row and 8192001 the receive row. Both ends of the range belong to it, and values
// outside it go to the base class.
bool MigrationForm::IsSelectValue(int type) {
  return type >= KEY_VALUE_MIGRATION_SELECT && type <= KEY_VALUE_MIGRATION_SELECT + Key::kItemMask;
}

bool MigrationForm::Init() {
  MyFormBase::Init();
  state_ = STATE_MIGRATION;
  SetSoftLabel();
  // This must come before ThreadStart, which sets RUN; stored afterwards it would hide the running
  // request from Update and let the menu take keys.
  thState_.store(THSTATE_NONE, std::memory_order_release);
  if (IsPreOrdered()) {
    ThreadStart(thExeOrderMode_, thExeOrderArg_);
  } else if (PelmoBase::GetInstance().IsLogin() && LoginForm::IsLogined() && kaUserId_.IsEmpty()) {
    ThreadStart(THMODE_MIG_ACCOUNTT, {});
  }
  return true;
}

bool MigrationForm::Resume() {
  MyFormBase::Resume();
  return true;
}

bool MigrationForm::Finish() {
  MyFormBase::Finish();
  return true;
}

bool MigrationForm::ProcessBackKey() {
  const bool atTheMenu = !IsPreOrdered() && ThreadState() == THSTATE_NONE;
  if (atTheMenu) Pop();
  return true;
}

void MigrationForm::ChangeState(int state) {
  state_ = state;
  SetSoftLabel();
}

// Both of the menu's soft keys are NONE and MODORU, which the screen leaves to the form stack.
void MigrationForm::SetSoftLabel() {
  SetSoftLabel(SoftLabel::NONE, SoftLabel::MODORU, SoftLabel::MAX, SoftLabel::MAX);
}

void MigrationForm::SetSoftLabel(SoftLabel::SOFT, SoftLabel::SOFT, SoftLabel::SOFT,
                                 SoftLabel::SOFT) {}

bool MigrationForm::IsMigrationStart() const { return mig_->IsPending(); }

void MigrationForm::ThreadStart(int thMode, std::any arg) {
  // The earlier worker is interrupted first, because it writes the same result fields that are
  // cleared below.
  ThreadInterrupt();
  thException_ = nullptr;
  thError_ = nullptr;
  thHttpErrorCode_ = 0;
  thHttpErrorText_ = "";
  thMode_ = thMode;
  thArguments_ = std::move(arg);
  thState_.store(THSTATE_RUN, std::memory_order_release);
  // Set before the thread starts, so that a ThreadInterrupt that follows at once already sees a
  // worker to wait for.
  threadRunning_.store(true, std::memory_order_release);
  // The worker's copy of this pointer keeps the form alive until Run returns, even if the form
  // stack has let it go. It needs the form to be owned by a shared_ptr, as both Create functions
  // make it.
  const auto self = std::static_pointer_cast<MigrationForm>(shared_from_this());
  thread_ = JThread([self] { self->Run(); });
  thread_.Start();
}

// Asks the worker to stop, then sleeps in short steps until threadRunning_ is false or the steps
// run out. It returns at once when no worker runs, and it does not tell the caller which way the
// wait ended.
void MigrationForm::ThreadInterrupt() {
  if (!threadRunning_.load(std::memory_order_acquire)) return;
  Guarded("interrupting the migration's worker", [this] { thread_.Interrupt(); });
  for (int wait = 0; wait < kInterruptWaits && threadRunning_.load(std::memory_order_acquire);
       ++wait) {
    Guarded("waiting for the migration's worker", [] { JThread::Sleep(kInterruptWaitMillis); });
  }
}

bool MigrationForm::Update() {
  MyFormBase::Update();
  dialog_ = nullptr;  // a message window's answer is not used
  frame_ = NextFrame(frame_);
  switch (thState_.load(std::memory_order_acquire)) {
    case THSTATE_NONE:
      UpdateMenu();
      return true;
    case THSTATE_RUN:
      return true;
    // Success and failure both land here, on the screen's side, so the handlers may open dialogs
    // and change forms, which the worker leaves to them.
    default:
      return HandleResult();
  }
}

// Two rows: up and down both move to the other one.
void MigrationForm::UpdateMenu() {
  if (state_ != STATE_MIGRATION || !Active()) return;
  if (canvas_->CheckKeyRepeat(Canvas::KEY_UP)) {
    migrationSelect_ = (migrationSelect_ + 1) % kRowCount;
  } else if (canvas_->CheckKeyRepeat(Canvas::KEY_DOWN)) {
    migrationSelect_ = (migrationSelect_ + kRowCount + 1) % kRowCount;
  }
  if (!canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) return;
  if (migrationSelect_ == ROW_RECEIVE) StartReceive();
  if (migrationSelect_ == ROW_SEND) ThreadStart(THMODE_MIG_START, {});
}

bool MigrationForm::HandleResult() {
  // The state is read once and passed on, so that FinishHandling can tell whether a handler has
  // replaced it.
  const int handled = thState_.load(std::memory_order_acquire);
  const bool succeeded = handled == THSTATE_SUCCEED;
  bool result = true;
  try {
    if (succeeded) {
      result = HandleSuccess();
    } else {
      HandleFailure();
    }
  } catch (...) {
    // A handler may throw, for example from an any_cast on a result of another type. Leaving the
    // finished state in place would run the same handler again in the next update.
    FinishHandling(handled);
    throw;
  }
  FinishHandling(handled);
  return result;
}

// A handling that started another request has set the state to RUN, which stays.
void MigrationForm::FinishHandling(int handled) {
  // Goes back to NONE only if the state is still the handled one: SUCCEED (1) that is still 1
  // becomes -1, while a state that is now RUN (0) does not match and is kept.
  thState_.compare_exchange_strong(handled, THSTATE_NONE, std::memory_order_acq_rel);
  thArguments_.reset();
  thResult_.reset();
  thException_ = nullptr;
  if (!IsPreOrdered()) return;
  thExeOrderMode_ = -1;
  thExeOrderArg_.reset();
  Pop();
}

void MigrationForm::HandleFailure() {
  // A failed state poll shows no message and changes nothing, so the stored state stands until a
  // later poll succeeds.
  if (thMode_ == THMODE_MIG_STATE) return;
  if (thMode_ == THMODE_MIG_START) mig_->SetForced(false);
  dialog_ = SubFormMessageWindowSub::MakeDeclinableQuestion(
      thHttpErrorCode_ != 0 ? thHttpErrorText_ : PelmoText::LT(kFailed));
  Push(dialog_);
}

bool MigrationForm::HandleSuccess() {
  switch (thMode_) {
    case THMODE_MIG_START:
      mig_->SetState(Migration::STATE_WAITING);
      mig_->SetCode(std::any_cast<String>(thResult_));
      // Saved after both the state and the code are set, so that the stored block never has one
      // without the other.
      apdat_->SaveSystem();
      Pop();
      return true;
    case THMODE_MIG_READ:
      return InstallReceivedSave();
    case THMODE_MIG_CANCEL:
    case THMODE_MIG_STATE:
      StoreState(std::any_cast<int>(thResult_));
      return true;
    case THMODE_MIG_ACCOUNTT:
      // The pointer form of any_cast gives null instead of throwing, so a result that is not an
      // array means no linked data and leaves the fields as they were. The array holds the id, the
      // code and the time in seconds, in that order.
      if (const auto* found = std::any_cast<Array<String>>(&thResult_)) {
        kaUserId_ = (*found)[0];
        kaUserCode_ = (*found)[1];
        kaTimeStamp_ = JLong::ParseLong((*found)[2]);
      }
      return true;
    default:
      return true;
  }
}

// Takes the server's answer to a cancel or a poll. An unchanged state returns early, so repeated
// polls do not write the save each time. A change from 0 to 1 or to -1 also drops the force flag,
// since no code is waiting any more.
void MigrationForm::StoreState(int state) {
  if (state == mig_->State()) return;
  mig_->SetState(state);
  if (state != Migration::STATE_WAITING) mig_->SetForced(false);
  apdat_->SaveSystem();
}

// The worker has already checked that every record loads. The games go first and the system
// save last, as a save writes them; records that the sender did not send stay as they are.
bool MigrationForm::InstallReceivedSave() {
  const auto& blocks = std::any_cast<const Array<Bytes>&>(thResult_);
  // A block's index is its record number, and block 0 is the system save. With three blocks last
  // is 2, so records above 2 are not touched; a longer list is cut off at AUTO2.
  const int last = std::min<int>(blocks.Length() - 1, RSSYS::AUTO2);
  for (int record = RSSYS::SAVE1; record <= last; ++record) {
    RecordStore::WriteRecord(AppData::RS_SYSTEM, record, blocks[record]);
  }
  RecordStore::WriteRecord(AppData::RS_SYSTEM, RSSYS::SYSSAVE, blocks[0]);
  // Read back only after the records are written, so that the game in memory follows the received
  // system save and not the old one.
  apdat_->LoadSystem();
  mig_->SetForced(false);
  Dialog::Show(Dialog::DIALOG_INFO, PelmoText::LT(kDoneTitle), PelmoText::LT(kDoneText));
  PelmoBase::GetInstance().Reboot();
  apdat_->PlayBgm(-1);
  migrationReboot_ = true;
  // The linked data belongs to the state before the transfer; with the time at 0, StartReceive
  // asks for a typed code until a new account check fills it.
  kaUserId_ = "";
  kaUserCode_ = "";
  kaTimeStamp_ = 0;
  std::make_shared<LoginForm>(-1)->ResetUsrObjId();
  return formMan_->ChangeCurrentForm(apdat_->frmBoot_, /*async=*/false);
}

// With data linked to the web account the player may take it at once; otherwise, or for another
// code, the code is typed.
void MigrationForm::StartReceive() {
  if (!LoginForm::IsLogined() || kaTimeStamp_ <= 0) return AskForCode();
  date_ = LastUpdateText(kaTimeStamp_);
  Dialog dialog(Dialog::DIALOG_YESNOCANCEL, PelmoText::LT(kReceiveTitle));
  // The captions are not those the button constants suggest: BUTTON_YES carries the code entry and
  // BUTTON_CANCEL carries "はい", which downloads with the linked code. "いいえ" matches neither test
  // below and leaves the menu as it was.
  dialog.SetButtons({PelmoText::LT(kEnterCode), PelmoText::LT(kNo), PelmoText::LT(kYes)});
  dialog.SetText(PelmoText::LT(kLinkedDataFound, date_));
  const int answer = dialog.Show();
  if (answer == Dialog::BUTTON_CANCEL) return ThreadStart(THMODE_MIG_READ, kaUserCode_);
  if (answer == Dialog::BUTTON_YES) AskForCode();
}

void MigrationForm::AskForCode() {
  auto panel = std::make_shared<InputPanel>(PelmoText::LT(kCodeLabel), "", kCodeLength,
                                            TextBox::ALPHA, PelmoText::LT(kCodeItem));
  // The panel may answer after the form has been closed. A weak pointer neither keeps the form
  // alive for it nor leaves the callback with a dead one. A null code starts no request.
  const std::weak_ptr<FormBase> self = weak_from_this();
  panel->Show(*canvas_, [self](const String& code) {
    const auto screen = std::dynamic_pointer_cast<MigrationForm>(self.lock());
    if (screen && !code.IsNull()) screen->ReceiveWithCode(code);
  });
}

void MigrationForm::ReceiveWithCode(const String& code) {
  // The code can arrive while another request runs or its result is waiting. It is then dropped,
  // because ThreadStart would interrupt that worker and clear its result.
  if (thState_.load(std::memory_order_acquire) != THSTATE_NONE) return;
  ThreadStart(THMODE_MIG_READ, code);
}

String MigrationForm::LastUpdateText(int64_t seconds) {
  JCalendar calendar = JCalendar::GetInstance();
  calendar.SetTimeInMillis(seconds * kMillisPerSecond);
  return String::ValueOf(calendar.Get(JCalendar::YEAR)) + "/" +
         TwoDigits(calendar.Get(JCalendar::MONTH) + 1) + "/" +
         TwoDigits(calendar.Get(JCalendar::DAY_OF_MONTH)) + " " +
         TwoDigits(calendar.Get(JCalendar::HOUR_OF_DAY)) + ":" +
         TwoDigits(calendar.Get(JCalendar::MINUTE)) + ":" +
         TwoDigits(calendar.Get(JCalendar::SECOND));
}

}  // namespace game
