// The game's link to a web account: whether the installation is linked and to which account, the
// link button that a host screen draws, and the routines that open the account server's login
// page, the player's my page and the friend search in the browser. It is a form only to own those
// routines: it is never pushed, and draws and updates nothing.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "game/screens/runtime/my_form_base.h"

namespace fw {
class PageRoutine;
class Routine;
}  // namespace fw

namespace game {

using fw::Routine;

class LoginForm : public MyFormBase {
 public:
  static constexpr int FORMID_LOGIN = 911;
  // The kinds of text that the encryption page enciphers.
  static constexpr const char* ENC_KEY_0 = "0";  // the product id
  static constexpr const char* ENC_KEY_3 = "3";  // the user object id
  static constexpr const char* ENC_KEY_4 = "4";  // the friend id
  // The error codes shown, one for each enciphering.
  static constexpr const char* ENC_PID_ERR_01 = "E101";
  static constexpr const char* ENC_PID_ERR_02 = "E102";
  static constexpr const char* ENC_USRID_ERR_01 = "E111";
  static constexpr const char* ENC_FRIID_ERR_01 = "E121";
  static constexpr const char* ENC_FRIID_ERR_02 = "E122";
  static constexpr int kButtonValue = 1;
  // How long the button is held to reset the link.
  static constexpr int64_t kResetHoldMillis = 5001;

  // Every caller passes -1, which the form does not use.
  explicit LoginForm(int type);

  String ToString() const override { return "LoginForm"; }
  bool Init() override { return MyFormBase::Init(); }
  void Draw(Graphics& /*g*/) override {}
  bool Update() override { return true; }
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;
  bool Finish() override { return MyFormBase::Finish(); }
  // A pushed LoginForm would hand its events to the link button as a host does.
  bool OnTouchEvent(TouchEvent& e) override { return OnButtonTouch(e); }

  // Any thread: another waits for the UI thread to read the preference.
  static String GetUsrObjId();
  static bool IsLogined() { return !GetUsrObjId().IsEmpty(); }
  // UI thread. GetKey never makes a key; the routines make one first when there is none.
  static String GetKey();
  static void SetKey();
  static bool isOpenLoginPage() { return flgLogin.load(); }
  static const String& LastMessage() { return msg_; }

  // The link button, drawn by a host screen, which hands this the touch events it receives:
  // false when the button took the event.
  static void DrawButton(Graphics& g, int x, int y);
  static bool OnButtonTouch(TouchEvent& e);

  void ResetUsrObjId();

  // Each is started on the application object.
  std::shared_ptr<Routine> CheckOpenPage();
  std::shared_ptr<Routine> GetUsrObjIdFromSrv(const String& key);
  std::shared_ptr<Routine> OpenLoginPage();
  std::shared_ptr<Routine> OpenMyPage();
  std::shared_ptr<Routine> OpenFriendSearch();

 private:
  // Filled in as the routine runs.
  struct AccountWords {
    std::shared_ptr<String> key;
    std::shared_ptr<String> user;
    std::shared_ptr<String> pid;
  };

  static String KeyMadeWhenMissing();
  static AccountWords AddAccountWords(fw::PageRoutine& routine,
                                      const std::function<void(const String& code)>& fail);
  static void WriteUsrObjId(const String& id);
  void ShowServerError(const String& code);
  std::shared_ptr<LoginForm> Self();
  std::function<void(const String& code)> FailureShown();
  static void StartOnApp(std::shared_ptr<Routine> routine);

  int select_ = 0;

  static inline int64_t touchBegin_ = 0;
  static inline String msg_ = "";
  static inline std::atomic<bool> flgLogin = false;
};

}  // namespace game
