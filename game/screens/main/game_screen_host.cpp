/*
 * Connects the game core, which reaches the screens through the ScreenHost interface, to the
 * concrete forms, the game view and the info bars. InstallGameScreens hands one host over, and the
 * core then calls its overrides. The host has no fields of its own: the overrides look up the
 * singletons at each call, and the top forms are stored in AppData, so CreateTopForms has to run
 * before Boot can return one.
 */
#include "game/screens/main/game_screen_host.h"

#include "framework/entities/systems/system_hooks.h"
#include "framework/graphics/graphics.h"
#include "game/core/app_data.h"
#include "game/core/screen_host.h"
#include "game/screens/boot/boot_form.h"
#include "game/screens/boot/sp_form.h"
#include "game/screens/boot/title_form.h"
#include "game/screens/ending/ending_form.h"
#include "game/screens/main/info_bar_controller.h"
#include "game/screens/main/painting.h"
#include "game/screens/main/select_form.h"
#include "game/screens/runtime/blur_control.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/game_pad.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/surface_manager.h"

namespace game {
namespace {

// The entity framework's buttons are placed on the game view and register their regions there.
void InstallEntityViewHooks() {
  // The hooks are one shared object, so these assignments hold for the whole program. The lambdas
  // capture nothing and ask for the view only when called, so a changed width or scale is seen at
  // the next call.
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
    // This hook has no parameter for a touch option, so null is passed on in its place.
    GameView::AddTouchDelay(g, id, x, y, seb, frame, value, nullptr);
  };
}

InfoBarController& InfoBars() { return InfoBarController::GetInstance(); }

class GameScreenHost final : public ScreenHost {
 public:
  FormManagerBase& Manager() override { return FormManager::GetInstance(); }

  void SetUpSurfaces() override {
    SurfaceManager::Setup();
    InstallEntityViewHooks();
  }

  void CreateTopForms(AppData& app) override {
    app.frmBoot_ = std::make_shared<BootForm>();
    app.frmTitle_ = std::make_shared<TitleForm>();
    app.frmSelect_ = std::make_shared<SelectForm>();
    app.frmEnding_ = std::make_shared<EndingForm>();  // nothing in the game shows it
  }

  FormPtr Boot() override { return App().frmBoot_; }

  SurfaceBase& View() override { return GameView::GetInstance(); }

  bool IsMenu(const FormBase& subScreen) override {
    // The cast is to a reference, so a form that is not a SubForm throws std::bad_cast instead of
    // counting as no menu.
    return dynamic_cast<const SubForm&>(subScreen).IsMenu();
  }

  String SoftLabelText(int softLabel) override {
    return SoftLabel::Caption(static_cast<SoftLabel::SOFT>(softLabel));
  }

  void AddButtonTouch(int x, int y, int width, int height, int buttonId) override {
    // The touch is registered on the current Graphics, so one has to be set when this is called.
    // The flag is merged into the id by OR, so an id must leave the bits of VALUE_BUTTON clear to
    // be recovered from the value.
    GameView::AddTouch(Deref(Graphics::GetCurrent()), Key::STATE::BUTTON, x, y, width, height,
                       buttonId | GameView::VALUE_BUTTON);
  }

  int SideSoftKeyWidth() override { return GameView::GetInstance().GetSideSoftWidth(); }

  int BlurFrame() override {
    const BlurControl* blur = BlurControl::GetInstance();
    // Without a blur control the answer is -1, which keeps that case apart from a frame 0.
    return blur ? blur->BlurFrame() : -1;
  }

  bool ShowsCharacterInfo() override { return GamePad::GetInstance().showCInfo_; }

  int GameViewWidth() override { return Painting::ViewWidth(); }
  int GameViewHeight() override { return Painting::ViewHeight(); }

  void ResetInfoBars() override { InfoBars().Reset(); }
  void SerializeInfoBars(OutputStream& out) override { InfoBars().Serialize(out); }
  void DeserializeInfoBars(InputStream& in) override { InfoBars().Deserialize(in); }

  FormPtr SupportTool(const std::exception& error) override {
    // The form is only built here and showing it is left to the caller, whereas SendErrorReport
    // shows its own.
    return std::make_shared<SpForm>(SpForm::ErrorText(error));
  }
  void SendErrorReport(const std::exception& error) override {
    SpForm::Show(error, /*bootFailed=*/false);
  }
};

}  // namespace

// Ownership passes to ScreenHost. The class is local to this file, so other code can get a host
// only through this call.
void InstallGameScreens() { ScreenHost::Install(std::make_unique<GameScreenHost>()); }

}  // namespace game
