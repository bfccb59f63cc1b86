/*
 * Starts the real game for the driver and makes its players wait until a window can take input.
 * IsOnTopAtRest joins both waits: first for the store's held windows, then for the top one to be
 * seen.
 */
#include "tests/play/game_driver.h"

#include "game/app/main.h"
#include "game/screens/main/game_screen_host.h"
#include "game/screens/main/select_form.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/sub_form_ex.h"

namespace play {

std::unique_ptr<fw::IApplication> MakeGame() {
  game::InstallGameScreens();
  return std::make_unique<game::Main>();
}

void SeeTheWindowOnTop(Driver& driver) {
  const auto isSeen = [] {
    const auto* window =
        dynamic_cast<const game::SubFormEx*>(game::FormManager::GetInstance().GetTopForm().get());
    // No window, or one of another class, counts as seen.
    return !window || (!window->IsUnseen() && !window->TakesNoPressThereYet());
  };
  driver.RunUntil(isSeen, "the window on top to be seen");
}

void GameDriver::SeeTheWindowOnTop() { play::SeeTheWindowOnTop(*this); }

bool GameDriver::IsOnTopAtRest(const fw::String& screen) {
  if (screen == "SelectForm" && StoreHoldsAWindow()) {
    RunUntil([&] { return !StoreHoldsAWindow(); }, "the store's windows");
  }
  // Checked after the wait, since a held window may now cover the store.
  if (!IsOnTop(screen)) return false;
  SeeTheWindowOnTop();
  return true;
}

bool GameDriver::StoreHoldsAWindow() const {
  using game::SelectForm;
  // Evaluated before selectForm_ is dereferenced, which happens only in the main state.
  const bool playing = SelectForm::GetState() == game::MainState::MAIN;
  return IsOnTop("SelectForm") && playing && SelectForm::selectForm_->HoldsWindows();
}

}  // namespace play
