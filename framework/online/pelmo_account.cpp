/*
 * Ties the installation to a web account by posting its key to the account server's pages and
 * keeping the object id that comes back. OpenLoginPage, on a worker, raises isOpendLoginPage_,
 * starts LoginPageRoutine on the UI thread and polls until the flag falls. Here it falls in
 * UpdUsrObjIdFromSrv, which Resume starts after the player's return, or in EndAttempt when the
 * login page cannot be opened. error_ carries a failure from the UI thread to the waiting worker,
 * while userObjectId_ caches the stored id under idMutex_.
 */
#include "framework/online/pelmo_account.h"

#include <random>

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/base/config.h"
#include "framework/base/errors.h"
#include "framework/base/jthread.h"
#include "framework/base/url_coder.h"
#include "framework/io/player_prefs.h"
#include "framework/language/language.h"
#include "framework/online/page_routine.h"

namespace fw {
namespace {

constexpr int kKeyDigits = 12;
constexpr int kPollMillis = 100;
constexpr const char* kHexDigits = "0123456789abcdef";
constexpr int kHexBase = 16;

String AccountPage(const char* page) { return Config::NUMB_SERVER + page; }

}  // namespace

String PelmoAccount::NewKey() {
  std::random_device entropy;
  std::uniform_int_distribution<int> digit(0, kHexBase - 1);
  std::string key;
  for (int i = 0; i < kKeyDigits; ++i) key += kHexDigits[digit(entropy)];
  return String(key);
}

String PelmoAccount::ServerErrorText(const String& code) {
  return Language::LT("サーバーエラーが発生しました。") + "\n(" + code + ")";
}

String PelmoAccount::Key() {
  const String stored = PlayerPrefs::GetString(PREF_KEY, "");
  if (!stored.IsEmpty()) return stored;
  const String key = NewKey();
  PlayerPrefs::SetString(PREF_KEY, key);
  return key;
}

String PelmoAccount::UserObjectId() {
  {
    const std::scoped_lock lock(idMutex_);
    if (userObjectId_) return *userObjectId_;
  }
  // idMutex_ is free during this call, because the UI thread takes it too and would otherwise wait
  // for a caller that waits for it. An id cached in the meantime wins over the text read here.
  return IApplication::GetCurrentApp().RunOnUiThread([] {
    const String stored = PlayerPrefs::GetString(PREF_USROBJID, "");
    const std::scoped_lock lock(idMutex_);
    if (!userObjectId_) userObjectId_ = stored;
    return *userObjectId_;
  });
}

void PelmoAccount::ForgetCachedId() {
  const std::scoped_lock lock(idMutex_);
  userObjectId_.reset();
}

void PelmoAccount::SetOpendLoginPage(bool opened) {
  isOpendLoginPage_.store(opened, std::memory_order_release);
}

void PelmoAccount::StoreUserObjectId(const String& id) {
  PlayerPrefs::SetString(PREF_USROBJID, id);
  PlayerPrefs::Save();
  const std::scoped_lock lock(idMutex_);
  userObjectId_ = id;
}

// The worker reads error_ only once it has seen the flag clear, which publishes it.
void PelmoAccount::EndAttempt(std::exception_ptr error) {
  error_ = std::move(error);
  SetOpendLoginPage(false);
}

std::shared_ptr<Routine> PelmoAccount::UpdUsrObjIdFromSrv() {
  auto routine = std::make_shared<PageRoutine>();
  routine->Post([] { return AccountPage("getUsrObjId.php"); }, [] { return Array<String>{Key()}; },
                [](const String& answer) {
                  // An empty answer leaves the stored id as it was, yet the flag still falls, so a
                  // waiting OpenLoginPage does not hang on a failed post.
                  if (!answer.IsEmpty()) StoreUserObjectId(answer);
                  SetOpendLoginPage(false);
                  return false;
                });
  return routine;
}

void PelmoAccount::UpdateUserObjectId() {
  IApplication::GetCurrentApp().StartRoutine(UpdUsrObjIdFromSrv());
}

std::shared_ptr<Routine> PelmoAccount::LoginPageRoutine() {
  auto routine = std::make_shared<PageRoutine>();
  auto key = std::make_shared<String>();
  routine->Post([] { return AccountPage("getEncKeyOpenSSL.php"); },
                [key] {
                  *key = Key();
                  return Array<String>{String("") + Config::PID, ENC_KEY_0};
                },
                [key](const String& encipheredPid) {
                  if (encipheredPid.IsEmpty()) {
                    const String message = ServerErrorText(ENC_PID_ERR_01);
                    EndAttempt(std::make_exception_ptr(PelmoException(message, message)));
                    return false;
                  }
                  // The enciphered text may hold characters such as "+" or "&" that mean something
                  // in a query, so it is encoded; a key from NewKey has only hexadecimal digits.
                  const String url = AccountPage("html/login.html?") +
                                     "keyword1=" + URLEncoder::Encode(encipheredPid) +
                                     "&keyword2=" + *key;
                  // A browser that does not open brings no return to the game, and so no refresh:
                  // the attempt ends here, with the link as it was.
                  if (!Canvas::GetInstance().OpenBrowser(url)) EndAttempt(nullptr);
                  return false;
                });
  return routine;
}

bool PelmoAccount::OpenLoginPage() {
  IApplication& app = IApplication::GetCurrentApp();
  // The stages run on the UI thread, so blocking it here would keep them from running and the flag
  // from falling.
  if (app.CheckUiThread()) throw InvalidOperationException("UIスレッドからは開けません");
  // Both are set before the routine starts: raising the flag afterwards could undo an EndAttempt
  // that had already run, and the loop below would not end.
  error_ = nullptr;
  SetOpendLoginPage(true);
  app.RunOnUiThread([] { IApplication::GetCurrentApp().StartRoutine(LoginPageRoutine()); });
  while (IsOpendLoginPage()) JThread::Sleep(kPollMillis);
  if (error_) std::rethrow_exception(error_);
  return IsLogined();
}

}  // namespace fw
