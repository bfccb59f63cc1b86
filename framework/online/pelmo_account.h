// The link of this installation to a web account on the account server. The installation has a
// key of its own; the player logs in on the server's login page in the browser with it, and once
// back, the server tells which account now holds the key. That account's object id is kept in the
// preferences, and the installation counts as linked while it is not empty.
#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>

#include "framework/base/string.h"

namespace fw {

class Routine;

class PelmoAccount {
 public:
  static constexpr const char* PREF_USROBJID = "USR_OBJ_ID";
  static constexpr const char* PREF_KEY = "KEY";
  // The kind of text that the encryption page enciphers: the product id.
  static constexpr const char* ENC_KEY_0 = "0";
  static constexpr const char* ENC_PID_ERR_01 = "E101";

  // The stored key; a fresh installation makes one here and stores it, without flushing.
  static String Key();
  // Read once from the preferences, on the UI thread, and cached; any thread may ask.
  static String UserObjectId();
  static bool IsLogined() { return !UserObjectId().IsEmpty(); }

  static bool IsOpendLoginPage() { return isOpendLoginPage_.load(std::memory_order_acquire); }
  static void SetOpendLoginPage(bool opened);

  // Asks the server for the key's account and stores it. Returns at once. UI thread.
  static void UpdateUserObjectId();
  // The shell calls this on its return to the foreground while a login page is open.
  static void Resume() { UpdateUserObjectId(); }
  // Opens the login page, and blocks until the player has come back and the link has been asked
  // again; then says whether the installation is linked. Worker threads only: on the UI thread it
  // throws. A failure of the encryption page is thrown as a PelmoException.
  static bool OpenLoginPage();

  // Twelve lower-case hexadecimal digits, drawn from the system's entropy.
  static String NewKey();
  // "サーバーエラーが発生しました。", a line break and the code in parentheses, translated.
  static String ServerErrorText(const String& code);
  // Forgets the cached id, so that the next read goes to the preferences again: for those that
  // write the entry themselves.
  static void ForgetCachedId();

 private:
  static std::shared_ptr<Routine> UpdUsrObjIdFromSrv();
  static std::shared_ptr<Routine> LoginPageRoutine();
  static void StoreUserObjectId(const String& id);
  static void EndAttempt(std::exception_ptr error);

  static inline std::mutex idMutex_;
  static inline std::optional<String> userObjectId_;
  static inline std::exception_ptr error_;
  static inline std::atomic<bool> isOpendLoginPage_ = false;
};

}  // namespace fw
