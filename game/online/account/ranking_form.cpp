/*
 * Opens the web ranking pages in the browser and registers scores, through routines built from
 * stages that run one after another. A tap on the button leads from OnButtonTouch to
 * DoProcRanking, which makes a form, has it build the routine and starts that on the application
 * object. The stages hand enciphered texts on through shared strings that are filled while the
 * routine runs. The answer of a registration goes into the static ret_, where SetAndViewRankData
 * picks it up, and an empty answer from the server ends in a dialog made from the step's error
 * code.
 */
#include "game/online/account/ranking_form.h"

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/app/zozovura.h"
#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/base/url_coder.h"
#include "framework/online/pelmo_account.h"
#include "framework/surface/touch_event.h"
#include "game/online/account/login_form.h"
#include "game/online/account/web_pages.h"
#include "game/screens/dialogs/sub_form_message_window_sub.h"
#include "game/screens/runtime/form_manager.h"

namespace game {
namespace {

namespace URLEncoder = fw::URLEncoder;

// The kinds of text that the encryption page enciphers here.
constexpr const char* kKindRankPageProduct = "1";
constexpr const char* kKindRegistrationProduct = "2";
constexpr const char* kKindUser = "3";
constexpr const char* kKindResult = "4";

void StartOnApp(std::shared_ptr<Routine> routine) {
  fw::IApplication::GetCurrentApp().StartRoutine(std::move(routine));
}

}  // namespace

void RankingForm::ShowServerError(const String& code) {
  msg_ = fw::PelmoAccount::ServerErrorText(code);
  FormManager::GetInstance().Push(
      SubFormMessageWindowSub::MakeDialog(msg_, SubFormMessageWindowSub::BUTTON_ID::OK));
}

// The routines outlive the call that made them, and keep their form.
std::shared_ptr<RankingForm> RankingForm::Self() {
  // shared_from_this needs a form that a shared_ptr already owns, so a form that builds routines
  // has to come from make_shared, as in DoProcRanking.
  return std::static_pointer_cast<RankingForm>(shared_from_this());
}

std::function<void(const String& code)> RankingForm::FailureShown() {
  return [self = Self()](const String& code) { self->ShowServerError(code); };
}

void RankingForm::DrawButton(Graphics& g, int x, int y, int type, const String& value, int proc) {
  value_ = value;
  type_ = String("") + type;
  proc_ = proc;
  DrawWebButton(g, x, y, fw::Zozovura::Ranking(), kButtonValue);
}

bool RankingForm::OnButtonTouch(TouchEvent& e) {
  const bool isButton =
      e.component && e.component->id == Key::STATE::DLGSEL && e.component->value == kButtonValue;
  // Every event on the button is taken, but only the release runs the action.
  if (!isButton) return true;
  if (e.type == TouchEvent::TYPE_UP) DoProcRanking(proc_, type_, value_);
  return false;
}

// The form outlives this call through the callbacks that its routine has captured. An action
// without a case, such as PROC_TYPE_OPEN_ALL, starts nothing.
void RankingForm::DoProcRanking(int proc, const String& type, const String& value) {
  auto form = std::make_shared<RankingForm>();
  const String pid = String("") + fw::Config::PID;
  switch (proc) {
    case PROC_TYPE_OPEN:
      StartOnApp(form->OpenRankPage(type, pid));
      break;
    case PROC_TYPE_SET:
      StartOnApp(form->SetRankData(value, type, pid));
      break;
    case PROC_TYPE_SET_VIEW:
      StartOnApp(form->SetAndViewRankData(value, type, pid));
      break;
    case PROC_TYPE_SET_OPEN:
      StartOnApp(form->SetAndOpenRankData(value, type, pid));
      break;
    default:
      break;
  }
}

std::shared_ptr<Routine> RankingForm::OpenRankPage(const String& type, const String& pid) {
  auto routine = std::make_shared<PageRoutine>();
  auto product = std::make_shared<String>();
  // Starts as "" because its stage is added only for a linked account; without one the page opens
  // with an empty keyword2.
  auto user = std::make_shared<String>("");
  const ShowFailure fail = FailureShown();
  AddEncipher(
      *routine, [pid] { return pid; }, kKindRankPageProduct, ENC_PID_ERR_02, product, fail);
  if (LoginForm::IsLogined()) {
    AddEncipher(*routine, LoginForm::GetUsrObjId, kKindUser, ENC_USRID_ERR_02, user, fail);
  }
  // The pointers are captured, not the texts: when this stage is added, the posts that fill them
  // have not run yet.
  routine->Then([type, product, user] {
    fw::Canvas::GetInstance().OpenBrowser(
        AccountPage("ranking.php?keyword1=") + URLEncoder::Encode(*product) +
        "&keyword2=" + URLEncoder::Encode(*user) + "&keyword3=" + type);
    return false;
  });
  return routine;
}

std::shared_ptr<Routine> RankingForm::OpenAllRankPage() {
  auto routine = std::make_shared<PageRoutine>();
  auto user = std::make_shared<String>("");
  if (LoginForm::IsLogined()) {
    AddEncipher(*routine, LoginForm::GetUsrObjId, kKindUser, ENC_USRID_ERR_03, user,
                FailureShown());
  }
  routine->Then([user] {
    fw::Canvas::GetInstance().OpenBrowser(AccountPage("scoreRanking.php?keyword=") +
                                          URLEncoder::Encode(*user));
    return false;
  });
  return routine;
}

std::shared_ptr<Routine> RankingForm::SetRankData(const String& value, const String& type,
                                                  const String& pid) {
  auto routine = std::make_shared<PageRoutine>();
  auto product = std::make_shared<String>();
  auto user = std::make_shared<String>();
  const ShowFailure fail = FailureShown();
  // The checks form a stage of their own, so they see the link as it is when the routine runs, not
  // when it was built.
  routine->Then([value] {
    if (!LoginForm::IsLogined()) {
      fw::Log::Info("ランキング登録にはペルモアカウント連携が必要です。");
      return false;
    }
    if (!HasScore(value)) {
      fw::Log::Info("登録するランキングデータがありません。");
      return false;
    }
    // A registration that fails below must not pass for the one before.
    ret_ = "";
    return true;
  });
  AddEncipher(
      *routine, [pid] { return pid; }, kKindRegistrationProduct, ENC_PID_ERR_01, product, fail);
  AddEncipher(*routine, LoginForm::GetUsrObjId, kKindUser, ENC_USRID_ERR_01, user, fail);
  // The values are posted in this order, the score without its separators: "12,345" goes out as
  // "12345".
  routine->Post([] { return NumbPage("ranking/accessRankData.php"); },
                [product, user, type, digits = value.Replace(",", "")] {
                  return fw::Array<String>{*product, *user, type, digits};
                },
                [fail](const String& answer) {
                  // Stored even when it is empty, since SetAndViewRankData tells a failed
                  // registration by an empty ret_.
                  ret_ = answer;
                  fw::Log::Info(answer);
                  if (answer.IsEmpty()) fail(ENC_RET_ERR_01);
                  return false;
                });
  return routine;
}

std::shared_ptr<Routine> RankingForm::SetAndViewRankData(const String& value, const String& type,
                                                         const String& pid) {
  auto routine = std::make_shared<PageRoutine>();
  auto result = std::make_shared<String>();
  // Has to come before the registration: SetRankData stops without a link before it clears ret_,
  // and the stage after it would then take an older answer for a new one.
  routine->Then([] { return LoginForm::IsLogined(); });
  if (HasScore(value)) {
    routine->Await(
        [self = Self(), value, type, pid] { return self->SetRankData(value, type, pid); });
  }
  routine->Then([value] {
    if (ret_.IsEmpty()) return false;
    // The score is appended as the host gave it, separators included: the answer "5" and the score
    // "12,345" make "5#12,345".
    ret_ = ret_ + "#" + value;
    return true;
  });
  // ret_ is read when this stage starts, so the text enciphered already has the score appended.
  AddEncipher(
      *routine, [] { return ret_; }, kKindResult, ENC_RET_ERR_02, result, FailureShown());
  routine->Then([result] {
    fw::Canvas::GetInstance().OpenBrowser(AccountPage("retSetRanking.php?keyword=") +
                                          URLEncoder::Encode(*result));
    // Cleared once the page has been opened, so that a later call does not show the same answer
    // again.
    ret_ = "";
    return false;
  });
  return routine;
}

// The registration and the opening of the page run side by side; each routine reads the answer
// of its own posts.
std::shared_ptr<Routine> RankingForm::SetAndOpenRankData(const String& value, const String& type,
                                                         const String& pid) {
  auto routine = std::make_shared<PageRoutine>();
  routine->Then([self = Self(), value, type, pid] {
    // Without a link or a score only the registration is left out; the ranking page opens all the
    // same.
    if (LoginForm::IsLogined() && HasScore(value)) StartOnApp(self->SetRankData(value, type, pid));
    StartOnApp(self->OpenRankPage(type, pid));
    return false;
  });
  return routine;
}

std::shared_ptr<Routine> RankingForm::SetAndOpenAllRankData() {
  return std::make_shared<PageRoutine>();
}

}  // namespace game
