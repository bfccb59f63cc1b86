// The runtime's side of game/core/screen_bridge.h.

#include "framework/entities/systems/system_hooks.h"
#include "framework/graphics/graphics.h"
#include "game/core/screen_bridge.h"
#include "game/screens/runtime/blur_control.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/game_pad.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/surface_manager.h"

game::FormPtr game::Screens::Wait(int frames) { return SubForm::MakeWait(frames); }

namespace game::ScreenRuntime {

FormManagerBase& Manager() { return FormManager::GetInstance(); }

namespace {

// The entity framework's buttons are placed on the game view and register their regions there.
void InstallEntityViewHooks() {
  ecs::SystemHooks& hooks = ecs::SystemHooks::Get();
  hooks.GetGameWidth = [] { return GameView::GetInstance().GetGameWidth(); };
  hooks.GetScaleRatio = [] { return GameView::GetInstance().GetScaleRatio(); };
  hooks.AddTouch = [](Graphics& g, int id, int x, int y, int w, int h, int value) {
    GameView::AddTouch(g, id, x, y, w, h, value);
  };
  hooks.AddTouchSprite = [](Graphics& g, int id, int x, int y, const Seb& seb, int frame, int value,
                            TouchOption* option) {
    GameView::AddTouch(g, id, x, y, seb, frame, value, option);
  };
  hooks.AddTouchDelay = [](Graphics& g, int id, int x, int y, const SebPtr& seb, int frame,
                           int value) {
    GameView::AddTouchDelay(g, id, x, y, seb, frame, value, nullptr);
  };
}

}  // namespace

void SetUpSurfaces() {
  SurfaceManager::Setup();
  InstallEntityViewHooks();
}

SurfaceBase& View() { return GameView::GetInstance(); }

bool IsMenu(const FormBase& subScreen) { return dynamic_cast<const SubForm&>(subScreen).IsMenu(); }

String SoftLabelText(int softLabel) {
  return SoftLabel::Caption(static_cast<SoftLabel::SOFT>(softLabel));
}

void AddButtonTouch(int x, int y, int width, int height, int buttonId) {
  GameView::AddTouch(Deref(Graphics::GetCurrent()), Key::STATE::BUTTON, x, y, width, height,
                     buttonId | GameView::VALUE_BUTTON);
}

int SideSoftKeyWidth() { return GameView::GetInstance().GetSideSoftWidth(); }

bool ShowsCharacterInfo() { return GamePad::GetInstance().showCInfo_; }

int BlurFrame() {
  const BlurControl* blur = BlurControl::GetInstance();
  return blur ? blur->BlurFrame() : -1;
}

}  // namespace game::ScreenRuntime
