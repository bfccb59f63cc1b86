/*
 * Links the player to an online account through pages in the browser. A tap on the button asks the
 * server for the user id that belongs to this installation's key, then opens the player's own page
 * or the login page; a long hold clears the stored id and opens the login page. The key and the id
 * are kept in the platform preferences. Each page is opened by a routine whose steps fill shared
 * strings with enciphered words, and whose last step joins them into the address.
 */
#include "game/online/account/login_form.h"

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/app/zozovura.h"
#include "framework/base/config.h"
#include "framework/base/jsystem.h"
#include "framework/base/log.h"
#include "framework/base/url_coder.h"
#include "framework/online/pelmo_account.h"
#include "framework/surface/touch_event.h"
#include "game/online/account/web_pages.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/sub_form.h"
#include "platform/files/preferences.h"

namespace game {
namespace {

namespace store = platform::preferences;
using fw::PelmoAccount;
namespace URLEncoder = fw::URLEncoder;

// The names under which existing installations hold their entries. Under a changed name the old
// key and id would no longer be found.
constexpr const char* kUsrObjIdKey = "USR_OBJ_ID";
constexpr const char* kKeyKey = "KEY";
constexpr const char* kResetLog = "アカウント連携をリセットしました";

// This class keeps its entries without the key prefix of the framework's wrapper.
String StoredText(const char* key) {
  const std::optional<store::Value> value = store::Get(key);
  // An entry that is missing or holds something other than text reads as empty, so callers have
  // one case to test.
  if (!value || !std::holds_alternative<std::string>(*value)) return "";
  return String(std::get<std::string>(*value));
}

String ProductId() { return String("") + fw::Config::PID; }

}  // namespace

// The argument is not used. A touchBegin_ of 0 means that no hold is being timed.
LoginForm::LoginForm(int /*type*/) : MyFormBase(FORMID_LOGIN) {
  app_ = &fw::IApplication::GetCurrentApp();
  formMan_ = &FormManager::GetInstance();
  touchBegin_ = 0;
}

String LoginForm::GetUsrObjId() {
  // The read is handed to the UI thread and its result returned to the caller, whereas GetKey
  // reads on the thread it is called from.
  return fw::IApplication::GetCurrentApp().RunOnUiThread([] { return StoredText(kUsrObjIdKey); });
}

String LoginForm::GetKey() { return StoredText(kKeyKey); }

// Overwrites any key already there. The server looks up the account by this key, so
// KeyMadeWhenMissing calls it only when there is none.
void LoginForm::SetKey() { store::Set(kKeyKey, PelmoAccount::NewKey().Utf8()); }

// A fresh installation has no key yet: without one it would send the same empty key as every
// other.
String LoginForm::KeyMadeWhenMissing() {
  if (GetKey().IsEmpty()) SetKey();
  return GetKey();
}

// The framework's link keeps the same entry, and a copy of it that must not outlive a change.
void LoginForm::WriteUsrObjId(const String& id) {
  store::Set(kUsrObjIdKey, id.Utf8());
  // Comes after the write: if the copy were dropped first, a read in between could cache the old
  // id again.
  PelmoAccount::ForgetCachedId();
}

void LoginForm::ResetUsrObjId() {
  // StoredText gives the same empty text for this as for a missing entry. The key is kept, so the
  // installation stays the same one to the server.
  WriteUsrObjId("");
  if (fw::Config::PRINT) fw::Log::Info(kResetLog);
}

int LoginForm::GetTouchValue(int type, int index) {
  // The selection is held by this class; every other type goes to the base class, here and in
  // SetTouchValue.
  if (Key::TypeOf(type) == GameView::VALUE_SELECT) return select_;
  return MyFormBase::GetTouchValue(Key::TypeOf(type), index);
}

void LoginForm::SetTouchValue(int type, int value) {
  if (Key::TypeOf(type) == GameView::VALUE_SELECT) {
    select_ = value;
    return;
  }
  MyFormBase::SetTouchValue(Key::TypeOf(type), value);
}

void LoginForm::StartOnApp(std::shared_ptr<Routine> routine) {
  fw::IApplication::GetCurrentApp().StartRoutine(std::move(routine));
}

void LoginForm::ShowServerError(const String& code) {
  msg_ = PelmoAccount::ServerErrorText(code);
  formMan_->Push(SubForm::MakeDialog(msg_));
}

// The routines outlive the call that made them, and keep their form.
std::shared_ptr<LoginForm> LoginForm::Self() {
  return std::static_pointer_cast<LoginForm>(shared_from_this());
}

ShowFailure LoginForm::FailureShown() {
  // The callback owns a reference to the form, so the dialog can still be shown after the caller
  // has let go of it.
  return [self = Self()](const String& code) { self->ShowServerError(code); };
}

std::shared_ptr<Routine> LoginForm::CheckOpenPage() {
  auto routine = std::make_shared<PageRoutine>();
  // The server is asked first and the choice of page made in the next step, so it can take a newly
  // stored id into account. The key is read, or made, when the step runs and not when the routine
  // is built.
  routine->Await([self = Self()] { return self->GetUsrObjIdFromSrv(KeyMadeWhenMissing()); })
      .Then([self = Self()] {
        StartOnApp(IsLogined() ? self->OpenMyPage() : self->OpenLoginPage());
        return false;
      });
  return routine;
}

std::shared_ptr<Routine> LoginForm::GetUsrObjIdFromSrv(const String& key) {
  auto routine = std::make_shared<PageRoutine>();
  routine->Post([] { return NumbPage("getUsrObjId.php"); },
                [key] { return fw::Array<String>{key}; },
                [](const String& answer) {
                  // An empty answer leaves the stored id alone, so it does not unlink a player who
                  // was linked before.
                  if (!answer.IsEmpty()) WriteUsrObjId(answer);
                  // Opening the login page or the player's own page sets this flag, and an answer
                  // from the server clears it.
                  flgLogin = false;
                  // The account's id is no secret, but it names the player: it stays out of logs.
                  if (fw::Config::PRINT) fw::Log::Info(answer.IsEmpty() ? "★" : "★ linked");
                  return false;
                });
  return routine;
}

std::shared_ptr<Routine> LoginForm::OpenLoginPage() {
  auto routine = std::make_shared<PageRoutine>();
  // The steps run after this function has returned, so their results live in shared strings that
  // each step holds on to.
  auto key = std::make_shared<String>();
  auto pid = std::make_shared<String>();
  auto friendId = std::make_shared<String>();
  const ShowFailure fail = FailureShown();
  AddEncipher(
      *routine,
      [key] {
        *key = KeyMadeWhenMissing();
        // The key is filled in as a side effect of supplying the first text, which is early enough
        // for the last step to read it.
        return ProductId();
      },
      ENC_KEY_0, ENC_PID_ERR_01, pid, fail);
  // FriendIdText is passed as a function, so the id is read when the step runs.
  AddEncipher(*routine, FriendIdText, ENC_KEY_4, ENC_FRIID_ERR_01, friendId, fail);
  routine->Then([key, pid, friendId] {
    flgLogin = true;
    // Enciphered words are encoded because a character such as & or + would otherwise change the
    // meaning of the query.
    fw::Canvas::GetInstance().OpenBrowser(NumbPage("html/login.html?keyword1=") +
                                          URLEncoder::Encode(*pid) + "&keyword2=" + *key +
                                          "&keyword3=" + URLEncoder::Encode(*friendId));
    return false;
  });
  return routine;
}

// The key, made first when missing, with the enciphered user and product ids: what the account's
// own pages are opened with.
LoginForm::AccountWords LoginForm::AddAccountWords(PageRoutine& routine, const ShowFailure& fail) {
  // The caller gets these strings while they are still empty. They may be read only in steps added
  // to the same routine after this call.
  AccountWords words{std::make_shared<String>(), std::make_shared<String>(),
                     std::make_shared<String>()};
  AddEncipher(
      routine,
      [key = words.key] {
        *key = KeyMadeWhenMissing();
        return GetUsrObjId();
      },
      ENC_KEY_3, ENC_USRID_ERR_01, words.user, fail);
  // The login page reports a failure of this same word under ENC_PID_ERR_01, so the code shown
  // tells which way the player came.
  AddEncipher(routine, ProductId, ENC_KEY_0, ENC_PID_ERR_02, words.pid, fail);
  return words;
}

std::shared_ptr<Routine> LoginForm::OpenMyPage() {
  auto routine = std::make_shared<PageRoutine>();
  auto friendId = std::make_shared<String>();
  const ShowFailure fail = FailureShown();
  const auto [key, user, pid] = AddAccountWords(*routine, fail);
  AddEncipher(*routine, FriendIdText, ENC_KEY_4, ENC_FRIID_ERR_02, friendId, fail);
  // Must be added last, as it reads all four words.
  routine->Then([key, user, pid, friendId] {
    flgLogin = true;
    fw::Canvas::GetInstance().OpenBrowser(
        AccountPage("mypage.php?keyword=") + URLEncoder::Encode(*user) +
        "&keyword1=" + URLEncoder::Encode(*pid) + "&keyword2=" + *key +
        "&keyword3=" + URLEncoder::Encode(*friendId));
    return false;
  });
  return routine;
}

std::shared_ptr<Routine> LoginForm::OpenFriendSearch() {
  auto routine = std::make_shared<PageRoutine>();
  const auto [key, user, pid] = AddAccountWords(*routine, FailureShown());
  // Unlike the other two pages, this one leaves flgLogin as it was.
  routine->Then([key, user, pid] {
    fw::Canvas::GetInstance().OpenBrowser(
        AccountPage("friend_find.php?keyword=") + URLEncoder::Encode(*user) +
        "&keyword1=" + URLEncoder::Encode(*pid) + "&keyword2=" + *key);
    return false;
  });
  return routine;
}

void LoginForm::DrawButton(Graphics& g, int x, int y) {
  // OnButtonTouch recognises the button by the same kButtonValue.
  DrawWebButton(g, x, y, IsLogined() ? fw::Zozovura::Linked() : fw::Zozovura::Unlinked(),
                kButtonValue);
}

bool LoginForm::OnButtonTouch(TouchEvent& e) {
  const bool isButton =
      e.component && e.component->id == Key::STATE::DLGSEL && e.component->value == kButtonValue;
  // True means that the touch was not on this button.
  if (!isButton) return true;
  const int64_t now = fw::JSystem::CurrentTimeMillis();
  switch (e.type) {
    case TouchEvent::TYPE_DOWN:
      touchBegin_ = now;
      return false;
    case TouchEvent::TYPE_ON:
      // A press at 5000 fires on the first event at or after 5000 + kResetHoldMillis, while the
      // finger is still down.
      if (touchBegin_ > 0 && now - touchBegin_ >= kResetHoldMillis) {
        // Cleared before the reset, so further events of the same hold do not start it again.
        touchBegin_ = 0;
        // Has to be owned by a shared_ptr, since Self calls shared_from_this. The routine's
        // failure callback then keeps the form alive after this function returns.
        auto form = std::make_shared<LoginForm>(-1);
        form->ResetUsrObjId();
        StartOnApp(form->OpenLoginPage());
        return true;
      }
      return false;
    case TouchEvent::TYPE_UP:
      // The routine's steps hold the new form, so it needs no other owner.
      StartOnApp(std::make_shared<LoginForm>(-1)->CheckOpenPage());
      return false;
    default:
      return false;
  }
}

}  // namespace game
