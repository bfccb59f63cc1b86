/*
 * Wraps a scene change in the curtain transition and switches to the main form. ShowStore plays no
 * transition itself, so a caller who wants the curtain passes it to BehindCurtain.
 */
#include "game/screens/setup/enter_store.h"

#include "framework/graphics/graphics.h"
#include "game/core/app_data.h"
#include "game/screens/main/select_form.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/transition_system.h"

namespace game {

void BehindCurtain(std::function<void()> changeScene) {
  TransitionSystem::MakeTransition(TransitionSystem::TRANSITION_CURTAIN, std::move(changeScene),
                                   /*changeScene=*/true, Graphics::BLACK);
}

void ShowStore() { FormManager::GetInstance().ChangeCurrentForm(App().frmSelect_); }

}  // namespace game
