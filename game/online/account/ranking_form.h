// The web rankings of the account server: the ranking button that a host screen draws with a
// ranking, a score and an action, and the routines that open a ranking page in the browser and
// register scores. Registering needs the web account link; the pages open without it. It is a
// form only to own the routines: it is never pushed and draws nothing.
#pragma once

#include <functional>
#include <memory>

#include "game/screens/runtime/my_form_base.h"

namespace fw {
class Routine;
}

namespace game {

using fw::Routine;

class RankingForm : public MyFormBase {
 public:
  static constexpr int FORMID_RANKING = 912;
  // What a tap on the button does.
  static constexpr int PROC_TYPE_OPEN = 10;
  static constexpr int PROC_TYPE_OPEN_ALL = 11;  // leads nowhere
  static constexpr int PROC_TYPE_SET = 20;
  static constexpr int PROC_TYPE_SET_VIEW = 21;
  static constexpr int PROC_TYPE_SET_OPEN = 22;
  static constexpr int PROC_TYPE_SET_OPEN_ALL = 23;  // leads nowhere
  static constexpr const char* ENC_PID_ERR_01 = "E201";
  static constexpr const char* ENC_PID_ERR_02 = "E202";
  static constexpr const char* ENC_USRID_ERR_01 = "E211";
  static constexpr const char* ENC_USRID_ERR_02 = "E212";
  static constexpr const char* ENC_USRID_ERR_03 = "E213";
  static constexpr const char* ENC_RET_ERR_01 = "E221";
  static constexpr const char* ENC_RET_ERR_02 = "E222";
  static constexpr int kButtonValue = 20180209;

  RankingForm() : MyFormBase(FORMID_RANKING) {}

  String ToString() const override { return "RankingForm"; }
  bool Init() override { return MyFormBase::Init(); }
  bool Finish() override { return MyFormBase::Finish(); }
  bool OnTouchEvent(TouchEvent& e) override { return OnButtonTouch(e); }

  // The score is text: "" or "0" is none, and thousands separators are allowed. The ranking is
  // an integer of the host's choosing.
  static void DrawButton(Graphics& g, int x, int y, int type, const String& value, int proc);
  // False when the button took the event; its release runs the action that was drawn last.
  static bool OnButtonTouch(TouchEvent& e);
  static void DoProcRanking(int proc, const String& type, const String& value);

  static const String& LastMessage() { return msg_; }
  static const String& LastRegistration() { return ret_; }

  // Each is started on the application object.
  std::shared_ptr<Routine> OpenRankPage(const String& type, const String& pid);
  std::shared_ptr<Routine> OpenAllRankPage();
  std::shared_ptr<Routine> SetRankData(const String& value, const String& type, const String& pid);
  std::shared_ptr<Routine> SetAndViewRankData(const String& value, const String& type,
                                              const String& pid);
  std::shared_ptr<Routine> SetAndOpenRankData(const String& value, const String& type,
                                              const String& pid);
  std::shared_ptr<Routine> SetAndOpenAllRankData();

 private:
  static bool HasScore(const String& value) { return !value.IsEmpty() && value != "0"; }
  void ShowServerError(const String& code);
  std::shared_ptr<RankingForm> Self();
  std::function<void(const String& code)> FailureShown();

  static inline String value_ = "";
  static inline String type_ = "";
  static inline int proc_ = 0;
  static inline String msg_ = "";
  static inline String ret_ = "";
};

}  // namespace game
