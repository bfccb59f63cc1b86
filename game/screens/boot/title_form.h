#pragma once

#include <memory>

#include "game/screens/runtime/my_form_base.h"

namespace game {

class SubFormOpTitleSub;

// The form behind the title screen and all that it opens. It owns the title and loading resource
// sets, the title's soft keys and the language button.
class TitleForm : public MyFormBase {
 public:
  enum : int { STATE_MENU, STATE_LOADING };
  enum : int { MENU_START, MENU_END };

  TitleForm();

  // Makes its resource sets ready for the boot's loading screen.
  bool LoadingInit();
  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Finish() override;
  bool OnTouchEvent(TouchEvent& e) override;
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;
  String ToString() const override { return String("TitleForm:") + state_; }

  // Straight into a game, without the save-slot screen. A failure is shown to the player.
  bool ContinueGame(int slot);
  void NewGame(int slot);

  std::shared_ptr<SubFormOpTitleSub> subFormOpTitle_;
  bool showLanguageButton_ = false;

 private:
  void LoadResource();
  void TellOfAMendedSystemSave();
  void ChangeState(int state);
  bool EnterGame(const std::function<void()>& prepare);

  int state_ = STATE_LOADING;
  int selMenu_ = MENU_START;
  int selectSaveType_ = 0;
  String newGameName_;
};

}  // namespace game
