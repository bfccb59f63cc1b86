/*
 * Opens a given form above the main screen and routes its menu keys to other screens.
 * StartSubFormEditor must come first, since the other calls on the form go through the weak
 * pointer that it sets.
 */
#include "game/screens/main/editor_screen_host.h"

#include "game/core/app_data.h"
#include "game/core/screen_bridge.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/screen_makers.h"
#include "game/screens/runtime/sub_form_ex.h"

namespace game {
namespace {

FormPtr ScreenOf(Key::ID keyId) {
  switch (keyId) {
    case Key::_2:
      return Screens::Settings();
    case Key::_3:
      return Screens::Manual();
    case Key::_7:
      return SubFormDialog::MakeDialog(FormTexts::LT("ゲームを終了します"),
                                       SubFormDialog::BUTTON_ID::YES_NO);
    default:
      return nullptr;
  }
}

}  // namespace

void EditorScreenHost::StartSubFormEditor(const std::shared_ptr<SubFormEx>& subFormEx) {
  subForm_ = subFormEx;
  // UpdatePage reaches the form through subForm_, so the pointer is set before this call, and the
  // page is up to date before the form is pushed.
  UpdateSubFormEx();
  MainScreen::Push(subFormEx);
}

void EditorScreenHost::UpdateSubFormEx() const { Deref(subForm_.lock()).UpdatePage(); }

void EditorScreenHost::OnTouchSubFormMenu(Key::ID keyId) const {
  App().PlaySe(AppData::RESSOUND_SE_BUTTON);
  // A key without a screen gives null and only plays the sound. The new screen goes above the sub
  // form, which must still be alive, as the host does not own it.
  if (const FormPtr screen = ScreenOf(keyId)) Deref(subForm_.lock()).FormBase::Push(screen);
}

void EditorScreenHost::OnEndDialog(SubFormDialog::DIALOG_ID dialogId,
                                   SubFormDialog::RESULT_ID resultId) {
  if (dialogId == SubFormDialog::DIALOG_ID::GAME_END && resultId == SubFormDialog::RESULT_ID::YES) {
    FormManager::GetInstance().RemoveAllForms();
  }
}

}  // namespace game
