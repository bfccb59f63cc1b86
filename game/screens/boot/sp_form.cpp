// The support tool's menu and its update rule. The transfers are in sp_form_transfer.cpp and the
// restoring of a download in sp_form_restore.cpp.

#include "game/screens/boot/sp_form.h"

#include "framework/app/canvas.h"
#include "framework/app/dialog.h"
#include "framework/app/ui_exception.h"
#include "framework/base/boxed_values.h"
#include "framework/base/config.h"
#include "framework/base/errors.h"
#include "framework/base/jcalendar.h"
#include "framework/base/swallow.h"
#include "framework/io/record_store.h"
#include "framework/io/scratch_pad.h"
#include "framework/media/resource_manager.h"
#include "framework/native/main_panel.h"
#include "framework/online/http.h"
#include "game/core/app_data.h"
#include "game/core/save_slots.h"
#include "game/screens/dialogs/sub_form_message_window_sub.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/sub_form.h"

namespace game {
namespace {

// Menu codes 0 to 9 are save slots and 10 to 19 auto-save slots, with the slot as the remainder by
// ten. Commands have negative codes, which is how AddCommand tells them apart.
constexpr int kCodesPerKind = 10;
constexpr int kFirstAutoCode = 10;
constexpr int kLastAutoCode = 19;
constexpr int kInquiryCodeLength = 12;
// An item holds at least a code, a label and a size when it can be chosen. An empty slot is listed
// with the first two only.
constexpr int kChoosableEntries = 3;
constexpr int kYes = 0;

constexpr const char* kRetryQuestion = "エラーが発生しました\nリトライしますか？";
constexpr const char* kThanksForTheReport =
    "送信ありがとうございました。\n調査完了まで時間がかかる場合がございます。\n\n"
    "※ストアで最新版をご確認ください。\n※アプリは削除しないでください。";
constexpr const char* kThanksForTheData =
    "送信を完了しました。\nご協力ありがとうございます。\nサポートへのご連絡も\nお願い致します。";

bool IsAutoCode(int code) { return code >= kFirstAutoCode && code <= kLastAutoCode; }

// Code 1 gives the record SAVE1 + 1, and code 11 gives AUTO1 + 1.
int RecordOfCode(int code) {
  const int slot = code % kCodesPerKind;
  return IsAutoCode(code) ? RSSYS::AUTO1 + slot : RSSYS::SAVE1 + slot;
}

int CodeOf(const Array<String>& item) { return JInteger::ParseInt(item[SpForm::ITEM_CODE]); }

// What follows the last "/" and precedes the last ".": the script of the request.
String ScriptOf(const String& url) {
  // The folders go first, so that a dot in one of them is not taken for the start of the
  // extension: "a.b/c.php" becomes "c.php" and then "c".
  String name = url;
  if (const int slash = name.LastIndexOf(u'/'); slash >= 0) name = name.Substring(slash + 1);
  if (const int dot = name.LastIndexOf(u'.'); dot >= 0) name = name.Substring(0, dot);
  return name;
}

int RecordSize(const RecordStore& store, int record) {
  // A negative size counts as 0, so that it cannot lower the sum over the records.
  return std::max(store.GetRecordSize(record), 0);
}

}  // namespace

SpForm::SpForm() : MyFormBase(AppData::FORMID_RANK) {}

SpForm::SpForm(const String& errorText) : SpForm() { text_ = errorText; }

// Joins the failed request's script and code, if there is one, the exception's text, and the
// status where the exception type carries one.
String SpForm::ErrorText(const std::exception& error) {
  String text = "";
  const String url = Http::GetErrorUrl();
  if (!url.IsNull()) text += ScriptOf(url) + "," + Http::GetErrorCode() + "\n";
  const String full = ExceptionText(error);
  String shortType = ExceptionTypeName(error);
  if (const int dot = shortType.LastIndexOf(u'.'); dot >= 0)
    shortType = shortType.Substring(dot + 1);
  // Cuts whatever stands before the short type name: "pkg.IOException: full" is shown as
  // "IOException: full". Where the name does not occur in the text, the whole text is kept.
  const int from = full.IndexOf(shortType);
  text += from >= 0 ? full.Substring(from) : full;
  if (const auto* connection = dynamic_cast<const ConnectionException*>(&error)) {
    text += String(",") + connection->GetStatus();
  }
  if (const auto* drawing = dynamic_cast<const UIException*>(&error)) {
    text += String(",") + drawing->GetStatus();
  }
  return text;
}

bool SpForm::Show(const std::exception& error, bool bootFailed) {
  return Show(ErrorText(error), bootFailed);
}

// Replaces every open form with the tool. The crashReport_ mark set here makes FinishUpload thank
// the player for a report and not for data.
bool SpForm::Show(const String& errorText, bool bootFailed) {
  FormManager& forms = FormManager::GetInstance();
  forms.RemoveAllForms();
  auto tool = std::make_shared<SpForm>(errorText);
  tool->bootFailed_ = bootFailed;
  tool->crashReport_ = true;
  forms.Push(tool);
  return true;
}

bool SpForm::Init() {
  MyFormBase::Init();
  ChangeState(STATE_MAIN);
  BuildMenu();
  date_ = StampText(JCalendar::GetInstance());
  return true;
}

bool SpForm::Finish() {
  MyFormBase::Finish();
  return true;
}

void SpForm::BuildMenu() {
  const bool phone = Config::APPLI_TYPE != Config::APPLITYPE_DOCOMO &&
                     Config::APPLI_TYPE != Config::APPLITYPE_SOFTBANK;
  // The two kinds of slot alternate: on a phone the codes come as 10, 0, 11, 1, elsewhere as 0, 1.
  for (int slot = 0; slot < 2; ++slot) {
    if (phone) AddCommand(kFirstAutoCode + slot, LT("中断ﾃﾞｰﾀ<0>", slot + 1));
    AddCommand(slot, LT("ｾｰﾌﾞﾃﾞｰﾀ<0>", slot + 1));
  }
  AddCommand(CMD_ALL, "全てのﾃﾞｰﾀを送信");
  if (Config::APPLI_TYPE == Config::APPLITYPE_DOCOMO) AddCommand(CMD_WHOLE, "まるごと送信");
  if (!text_.IsNull()) AddCommand(CMD_SHOW_ERROR, "エラー内容を表示する");
  if (Config::DEBUG || Config::PTW) AddCommand(CMD_DOWNLOAD, "セーブデータを受信する");
}

void SpForm::AddCommand(int code, const String& label) {
  if (code >= 0) return AddSlotCommand(code, label);
  // Stays -1 for a command that has no size to tell, such as showing the error. The item still
  // gets its third entry and so can be chosen.
  int size = -1;
  if (code == CMD_WHOLE) size = ScratchPad::GetSPSize(0) + ScratchPad::GetSPSize(1);
  if (code == CMD_ALL && Config::APPLI_TYPE == Config::APPLITYPE_DOCOMO) {
    size = ScratchPad::GetSPSize(0);
  } else if (code == CMD_ALL) {
    // Zeroed before the store is opened, so that a store that cannot be read leaves a plain number
    // and not the -1 of an unsized command.
    size = 0;
    Guarded("sizing the records for the support tool", [&] {
      const RecordStore store = RecordStore::OpenRecordStore(AppData::RS_SYSTEM);
      for (int record = 0; record < store.GetNumRecords(); ++record) {
        size += RecordSize(store, record);
      }
    });
  }
  commands_.push_back({String::ValueOf(code), label, String::ValueOf(size)});
}

// Without a system save (a boot that could not read it) a slot is listed by its record alone.
void SpForm::AddSlotCommand(int code, const String& label) {
  // The item's length tells what is known of the slot: two entries for an empty one, three when
  // only the record could be looked at, six with name, date and money.
  const int slot = code % kCodesPerKind;
  const bool isAuto = IsAutoCode(code);
  int size = 0;
  Guarded("sizing a slot for the support tool", [&] {
    size = RecordSize(RecordStore::OpenRecordStore(AppData::RS_SYSTEM), RecordOfCode(code));
  });
  if (!HasSystemSave()) {
    if (size == 0) return commands_.push_back({String::ValueOf(code), label});
    return commands_.push_back({String::ValueOf(code), label, String::ValueOf(size)});
  }
  const int date = apdat_->GetSysInt((isAuto ? SYSSAVEI::AUTO1_DATE : SYSSAVEI::SAVE1_DATE) + slot);
  // A date of -1 marks an empty slot. It is listed without a size, whatever its record holds, and
  // so cannot be chosen.
  if (date == -1) return commands_.push_back({String::ValueOf(code), label});
  const String name =
      apdat_->GetSysString((isAuto ? SYSSAVES::AUTO1_NAME : SYSSAVES::SAVE1_NAME) + slot);
  const String moneyText =
      apdat_->GetSysString((isAuto ? SYSSAVES::AUTO1_MONEY : SYSSAVES::SAVE1_MONEY) + slot);
  int64_t money = 0;
  // The money is kept as text; if that is no number, the 0 set above stands and the slot is still
  // listed.
  Guarded("a slot's money for the support tool", [&] { money = JLong::ParseLong(moneyText); });
  commands_.push_back({String::ValueOf(code), label, String::ValueOf(size), name,
                       String::ValueOf(date), String::ValueOf(money)});
}

bool SpForm::HasSystemSave() const { return apdat_ && apdat_->sysSave_ != nullptr; }

bool SpForm::HasCommonPictures() const { return apdat_->resCom_ && apdat_->resCom_->IsLoaded(); }

// Changes of state go through here so that the soft keys follow: the back key is labelled in the
// menu and not during a transfer.
void SpForm::ChangeState(int state) {
  state_ = state;
  SetSoftLabel();
}

void SpForm::SetSoftLabel() {
  if (state_ == STATE_MAIN) {
    MyFormBase::SetSoftLabel(SoftLabel::NONE, SoftLabel::MODORU);
  } else {
    MyFormBase::SetSoftLabel(SoftLabel::NONE, SoftLabel::NONE);
  }
}

bool SpForm::Update() {
  MyFormBase::Update();
  // The answer comes before the switch. A yes to a retry starts the worker first, so the finished
  // transfer is not taken as a new failure in the same frame.
  if (dialog_) AnswerDialog();
  frame_ = NextFrame(frame_);
  switch (state_) {
    case STATE_MAIN:
      UpdateMenu();
      break;
    case STATE_SEND:
      if (!IsWorking()) FinishUpload();
      break;
    case STATE_RECV:
      if (!IsWorking()) FinishDownload();
      break;
    case STATE_SEND_LIGHT:
      if (!IsWorking() && succeed_) {
        ClearErrorLog();
        Pop();
      }
      break;
  }
  return true;
}

// Acts on the answer according to the state in which the question was asked: in the menu it
// confirms the chosen item, during a transfer it answers the retry question. A no in the menu just
// drops the dialog.
void SpForm::AnswerDialog() {
  if (dialog_->result_ == kNoResult) return;
  const bool yes = dialog_->result_ == kYes;
  dialog_ = nullptr;
  if (state_ == STATE_MAIN && yes) {
    // The choice is copied, because select_ can move on while send_ must keep naming the item
    // being transferred.
    send_ = select_;
    planned_ = false;
    ChangeState(CodeOf(commands_.at(send_)) == CMD_DOWNLOAD ? STATE_RECV : STATE_SEND);
    StartWorker();
  } else if (state_ == STATE_SEND || state_ == STATE_RECV) {
    // A retry leaves the task lists and planned_ as they stand, whereas a fresh start clears
    // planned_. Declining empties all of them, so that nothing of the old transfer reaches the
    // next one.
    if (yes) return StartWorker();
    uploadTask_.clear();
    downloadTask_.clear();
    planned_ = false;
    SetPending(0);
    taskMax_ = 0;
    ChangeState(STATE_MAIN);
  }
}

void SpForm::UpdateMenu() {
  const int count = static_cast<int>(commands_.size());
  if (canvas_->CheckKeyRepeat(Canvas::KEY_UP)) {
    // Adding count first keeps the remainder from going negative: with five items, 0 goes to 4.
    select_ = (select_ + count - 1) % count;
  } else if (canvas_->CheckKeyRepeat(Canvas::KEY_DOWN)) {
    select_ = (select_ + 1) % count;
  } else if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
    ChooseItem();
  } else if (AppData::IsPushSoftLabel(SoftLabel::MODORU)) {
    Pop();
  }
}

void SpForm::ChooseItem() {
  const Array<String>& item = commands_.at(select_);
  if (item.Length() < kChoosableEntries) return;
  const int code = CodeOf(item);
  if (code >= 0) {
    // The player sees slots counted from one, so codes 1 and 11 both show 2.
    ShowDialog(
        LT("お問合せデータを送信します\n個人情報は送信されません", code % kCodesPerKind + 1));
  } else if (code == CMD_ALL) {
    ShowDialog(LT("全てのデータを送信します"));
  } else if (code == CMD_WHOLE) {
    ShowDialog(LT("まるごと送信します"));
  } else if (code == CMD_SHOW_ERROR) {
    canvas_->ImeOnBlock(text_, 0, 1);
  } else if (code == CMD_DOWNLOAD) {
    StartDownload();
  }
}

void SpForm::StartDownload() {
  // The soft keys are blanked while the question and the input panel are set up; the SetSoftLabel
  // below brings back those of the current state.
  FormBase::SetSoftLabel("", "", String(), String());
  canvas_->UpdateSoftLabel();
  bool debugFile = false;
  Guarded("SpForm::StartDownload", [&] {
    if (Config::DEBUG || Config::PTW) {
      const int answer =
          Dialog::Show(Dialog::DIALOG_YESNO, "※デバッグ※", "'save.bin'をダウンロードしますか？");
      debugFile = answer == Dialog::BUTTON_YES;
    }
    if (debugFile) return;
    auto panel =
        std::make_shared<InputPanel>(LT("サポート専用\nお問合せｺｰﾄﾞを入力して下さい"), recvDataId_,
                                     kInquiryCodeLength, TextBox::NUMBER, LT("お問合せｺｰﾄﾞ"));
    // The panel may answer after this form has closed. Holding it weakly lets it go, and the
    // callback then does nothing, just as it does for a null code.
    const std::weak_ptr<FormBase> self = weak_from_this();
    panel->Show(*canvas_, [self](const String& code) {
      const auto tool = std::dynamic_pointer_cast<SpForm>(self.lock());
      if (tool && !code.IsNull()) tool->StartDownloadOf(code);
    });
  });
  SetSoftLabel();
  if (debugFile) StartDownloadOf("");
}

void SpForm::StartDownloadOf(const String& code) {
  // The code can arrive from the panel at a later time, so it is ignored if a transfer is running
  // or the menu has been left.
  if (IsWorking() || state_ != STATE_MAIN) return;
  send_ = select_;
  planned_ = false;
  taskMax_ = 0;
  recvDataId_ = code;
  ChangeState(STATE_RECV);
  StartWorker();
}

void SpForm::FinishUpload() {
  // state_ stays STATE_SEND while the question is open; AnswerDialog relies on that to take a yes
  // as a retry.
  if (!succeed_) return ShowDialog(LT(kRetryQuestion));
  ClearErrorLog();
  Dialog::Show(Dialog::DIALOG_INFO, "完了", crashReport_ ? kThanksForTheReport : kThanksForTheData);
  Pop();
}

void SpForm::ClearErrorLog() {
  if (!HasSystemSave()) return;
  apdat_->SetSysString(SYSSAVES::ERROR, "");
  apdat_->SetSysString(SYSSAVES::SAVE_ERROR, "");
  Guarded("saving after a report", [this] { apdat_->SaveSystem(); });
}

// The game's own window reads the system save; without one the native dialog asks.
void SpForm::ShowDialog(const String& text) {
  if (HasCommonPictures() && HasSystemSave()) {
    dialog_ = SubFormMessageWindowSub::MakeDeclinableQuestion(text);
    Push(dialog_);
    return;
  }
  const int answer = Dialog::Show(Dialog::DIALOG_YESNO, "メッセージ", text);
  // The native answer is wrapped in a sub-form that is not pushed, so the next Update hands it to
  // AnswerDialog like one from the game's window. The 0 must match kYes.
  dialog_ = std::make_shared<SubForm>(SubForm::TYPE::DIALOG);
  dialog_->result_ = answer == Dialog::BUTTON_YES ? 0 : 1;
}

// The worker holds the form until it ends, so that closing every form cannot pull it away.
void SpForm::StartWorker() {
  if (IsWorking()) return;
  // Taken here, before the thread starts; a download sends nothing and takes none.
  if (state_ != STATE_RECV) sender_ = TakeSender();
  // Raised before the thread starts. Otherwise Update could find the form in a transfer state with
  // no work under way and finish it too early.
  working_.store(true, std::memory_order_release);
  const auto self = std::static_pointer_cast<SpForm>(shared_from_this());
  th_ = JThread([self] { self->Run(); });
  th_.Start();
}

// The type is reduced by Key::TypeOf before it is compared, and the base class receives the
// reduced type too. Only the menu's selection is answered here.
int SpForm::GetTouchValue(int type, int index) {
  const int cleared = Key::TypeOf(type);
  if (cleared == GameView::VALUE_SELECT) return select_;
  return MyFormBase::GetTouchValue(cleared, index);
}

void SpForm::SetTouchValue(int type, int value) {
  const int cleared = Key::TypeOf(type);
  if (cleared == GameView::VALUE_SELECT) {
    // Only the item bits of the value make up the index; whatever else it carries is masked off.
    select_ = value & Key::kItemMask;
  } else {
    MyFormBase::SetTouchValue(cleared, value);
  }
}

String SpForm::ToString() const { return String("SpForm:") + state_.load(); }

}  // namespace game
