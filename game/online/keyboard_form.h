// Asks the player for one line of text in the manner of a form: the caller makes one, pushes it
// and keeps it; its first update opens the text panel and takes the form off the stack, and once
// the panel closes the caller reads the result from the object it kept.
#pragma once

#include <memory>

#include "game/screens/runtime/my_form_base.h"

namespace game {

class KeyboardForm : public MyFormBase {
 public:
  static constexpr int FORMID_KEYBOARD = 910;

  static std::shared_ptr<KeyboardForm> MakeKeyboardForm(int inputID, const String& title,
                                                        const String& text, int maxLength);

  KeyboardForm() : MyFormBase(FORMID_KEYBOARD) {}

  String ToString() const override { return "KeyboardForm"; }
  bool Init() override;
  void Draw(Graphics& g) override { MyFormBase::Draw(g); }
  bool Update() override;
  bool Resume() override { return MyFormBase::Resume(); }
  bool Finish() override;

  int frame_ = 0;
  int inputID_ = -1;  // the caller's name for this input
  // Null until the panel closes; then the confirmed text, or the text passed in when the player
  // backed out.
  String resultText_;
  bool isChange_ = false;  // the player confirmed a text

 private:
  void OpenPanel();

  String title_;
  String text_;
  int maxLength_ = 0;
};

}  // namespace game
