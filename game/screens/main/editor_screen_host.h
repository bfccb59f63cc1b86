#pragma once

#include <memory>

#include "game/screens/runtime/key.h"
#include "game/screens/runtime/sub_form_dialog.h"

namespace game {

class SubFormEx;

// Tries a laid-out screen above the main screen, with a few menu entries wired up. It is an aid for
// whoever designs a screen: the game itself opens its screens directly.
class EditorScreenHost {
 public:
  void StartSubFormEditor(const std::shared_ptr<SubFormEx>& subFormEx);
  void UpdateSubFormEx() const;
  void OnTouchSubFormMenu(Key::ID keyId) const;
  // A yes to the quit question ends the application.
  static void OnEndDialog(SubFormDialog::DIALOG_ID dialogId, SubFormDialog::RESULT_ID resultId);

 private:
  std::weak_ptr<SubFormEx> subForm_;
};

}  // namespace game
