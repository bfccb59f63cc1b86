/*
 * Opens a text panel on the form's first update and pops the form in that same update. The panel's
 * callback later writes the outcome into the form, so the caller has to keep its pointer and wait
 * for resultText_ to stop being null.
 */
#include "game/online/keyboard_form.h"

#include "framework/app/canvas.h"
#include "game/core/main_panel.h"
#include "game/screens/runtime/form_manager.h"

namespace game {

std::shared_ptr<KeyboardForm> KeyboardForm::MakeKeyboardForm(int inputID, const String& title,
                                                             const String& text, int maxLength) {
  auto form = std::make_shared<KeyboardForm>();
  form->inputID_ = inputID;
  form->title_ = title;
  form->text_ = text;
  form->maxLength_ = maxLength;
  return form;
}

bool KeyboardForm::Init() {
  MyFormBase::Init();
  frame_ = 0;
  SetSoftLabel("", "");
  return true;
}

bool KeyboardForm::Update() {
  MyFormBase::Update();
  frame_ = NextFrame(frame_);
  const bool isFirstUpdate = frame_ == 1;
  if (isFirstUpdate) OpenPanel();
  return Pop();
}

bool KeyboardForm::Finish() {
  MyFormBase::Finish();
  return true;
}

// The form is off the stack before the panel closes: the panel's callback keeps it alive.
void KeyboardForm::OpenPanel() {
  const auto self = std::static_pointer_cast<KeyboardForm>(shared_from_this());
  const auto entry = std::make_shared<panel::MainPanel>(title_, text_, maxLength_);
  entry->Show(*canvas_, [self](const String& entered) {
    // Null means that the player backed out: the original text is handed back and isChange_ stays
    // false. An empty but non-null text counts as confirmed.
    if (entered.IsNull()) {
      self->resultText_ = self->text_;
      return;
    }
    self->isChange_ = true;
    self->resultText_ = entered;
  });
}

}  // namespace game
