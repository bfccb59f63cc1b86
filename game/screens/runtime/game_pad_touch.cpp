// What the pad's buttons do.

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/base/config.h"
#include "framework/base/jsystem.h"
#include "framework/base/profiler.h"
#include "game/core/app_data.h"
#include "game/screens/boot/sp_form.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/game_pad.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/surface_manager.h"
#include "game/screens/runtime/touch_effect_manager.h"

namespace game {
namespace {

constexpr int kSupportHoldMillis = 5000;
constexpr int kHideToolsHoldMillis = 1000;

bool IsRelease(int type) {
  // A click is not counted, so a held key is let go by the loss or cancelling of the touch.
  return type == TouchEvent::TYPE_LOST || type == TouchEvent::TYPE_CANCEL;
}

void TogglePause() {
  FormManager& forms = FormManager::GetInstance();
  forms.SetPause(!forms.IsPause());
  TouchEffectManager::GetInstance().Clear();
}

void ToggleProfiler() {
  Profiler::SetMode(Profiler::Modes::Normal);
  Profiler::SetEnabled(!Profiler::Enabled());
  Profiler::SetVisible(!Profiler::Visible());
}

void OfferSupport() {
  const FormPtr top = FormManager::GetInstance().GetTopForm();
  if (!top) return;
  // The shop only gains a support label on its left key; the title and sub forms open the support
  // form at once. Other forms ignore the hold.
  if (top->GetId() == AppData::FORMID_SHOP) {
    top->SetSoftLabel(SoftLabel::Caption(SoftLabel::SUPPORT),
                      SoftLabel::Caption(SoftLabel::MODORU));
  }
  if (top->GetId() == AppData::FORMID_TITLE || top->GetId() == AppData::FORMID_SUB) {
    AppData::Push(std::make_shared<SpForm>());
  }
}

}  // namespace

void GamePad::OnTouchEvent(TouchEvent& event) {
  const TouchComponent& c = Deref(event.component);
  // Stands before the switch because the pad switch cases return from inside it.
  if (event.type == TouchEvent::TYPE_DOWN) {
    GameView::NotePressOnThePad(LocalTouchToScreen(event.x, event.y));
  }
  switch (c.id) {
    case PAD_ON:
    case PAD_OFF:
      // Returns at once, so the pad switches get no press effect.
      return OnPadSwitch(event.type, static_cast<ID>(c.id));
    case UP:
    case DOWN:
    case LEFT:
    case RIGHT:
    case SKIP:
    case DIALOG:
    case SLOW:
      OnHeldKey(event.type, c);
      break;
    case PAUSE:
      if (event.type == TouchEvent::TYPE_DOWN) TogglePause();
      break;
    default:
      // Not exclusive with the click below: a WEB button times its hold and also sends its key
      // when clicked.
      if (c.id == WEB) OnWebKey(event.type);
      if (event.type == TouchEvent::TYPE_CLICK) OnClick(c);
      break;
  }
  if (event.type == TouchEvent::TYPE_CLICK) AddPressEffect(c);
}

void GamePad::OnClick(const TouchComponent& c) {
  switch (c.id) {
    case HITTEST:
      visibleTouchRange_ = !visibleTouchRange_;
      break;
    case OPTION:
      optionPage_ = (optionPage_ + 1) % kOptionPages;
      break;
    case LAYOUT:
      layoutMode_ = 1 - layoutMode_;
      // SetLayoutMode applies the mode without storing it, so the field is flipped first.
      SetLayoutMode(layoutMode_);
      break;
    case CAPTCHA:
      FormManager::GetInstance().Capture(GameView::GetInstance(), {}, nullptr,
                                         /*saveToTmpDirectory=*/false, /*fullscreen=*/true);
      break;
    case HIDE:
      hide_ = !hide_;
      break;
    case INFO:
      if (Config::DEBUG) showInfo_ = !showInfo_;
      break;
    case CUSTOMER_INFO:
      if (Config::DEBUG) showCInfo_ = !showCInfo_;
      break;
    case PROFILER:
      return ToggleProfiler();
    default:
      // Soft keys end here, and value is the key code that AddTouch was given for them.
      return Canvas::GetInstance().KeyClick(c.value);
  }
}

// The tools press their key again when a change of screen has let it go.
void GamePad::OnHeldKey(int type, const TouchComponent& c) {
  Canvas& canvas = Canvas::GetInstance();
  // Relies on the ID order: of the ids sent here, SKIP, DIALOG and SLOW pass the test and the four
  // directions do not. A direction key is thus pressed only on the first touch.
  const bool stillHeld = type == TouchEvent::TYPE_ON && c.id >= SKIP && CheckFirstTouch(c.id);
  if (type == TouchEvent::TYPE_DOWN || (stillHeld && !canvas.CheckKeyState(c.value)))
    canvas.KeyDown(c.value);
  if (IsRelease(type)) canvas.KeyUp(c.value);
}

void GamePad::OnWebKey(int type) {
  if (type == TouchEvent::TYPE_DOWN) webTouchBegin_ = JSystem::CurrentTimeMillis();
  // Zero marks the key as not held, which makes HasBeenHeld answer false until the next press.
  if (IsRelease(type)) webTouchBegin_ = 0;
  // Fires while the finger is still down, once more than 5,000 ms have passed, not on release.
  if (type == TouchEvent::TYPE_ON && HasBeenHeld(webTouchBegin_, WEB, kSupportHoldMillis))
    OfferSupport();
}

void GamePad::OnPadSwitch(int type, ID id) {
  if (type == TouchEvent::TYPE_CLICK) {
    mode_ = id == PAD_ON ? MODE::FULL : MODE::PLAIN;
    // The mode is stored as its number, so the order of MODE is part of the saved data.
    App().SetSysInt(SYSSAVEI::PADMODE, static_cast<int>(mode_));
    Guarded("GamePad::OnPadSwitch", [] { App().SaveSystem(); });
  }
  // Switching the mode works in every build; the long hold below needs DEBUG without PTW.
  if (!Config::DEBUG || Config::PTW) return;

  if (type == TouchEvent::TYPE_DOWN) padTouchBegin_ = JSystem::CurrentTimeMillis();
  if (type == TouchEvent::TYPE_LOST) padTouchBegin_ = 0;
  if (type == TouchEvent::TYPE_ON && HasBeenHeld(padTouchBegin_, id, kHideToolsHoldMillis)) {
    hideDebugButton_ = !hideDebugButton_;
    // Drops the rectangles registered under the old setting; the next Draw registers those that
    // are then shown.
    ClearTouchComponent();
  }
}

// True once for each hold.
bool GamePad::HasBeenHeld(int64_t& since, ID id, int64_t millis) const {
  // The time must exceed the limit: with 1,000 ms, a hold of exactly 1,000 is not enough and 1,001
  // is.
  if (since <= 0 || !CheckFirstTouch(id) || JSystem::CurrentTimeMillis() - since <= millis)
    return false;
  // Clearing the caller's start time makes later events of the same hold fail the first test, so a
  // toggle does not flip back and forth under one finger.
  since = 0;
  return true;
}

void GamePad::AddPressEffect(const TouchComponent& c) {
  const std::optional<Button> button = Component(static_cast<ID>(c.id));
  // Components without a button shape or a recorded paint position have no picture to animate.
  if (!button || c.paintX == TouchComponent::kNotPainted) return;

  const SurfaceTexture& pressed = button->pressedShape;
  const SurfaceImage& image = images_[pressed.image_];
  const TouchEffect::Picture picture = {image.image, static_cast<float>(pressed.w_),
                                        static_cast<float>(pressed.h_), image.Source(pressed)};
  // Adds the pressed texture's offset to the paint position, as DrawImage does, so the effect
  // starts exactly over the button.
  TouchEffectManager::GetInstance().AddEffect(*this, TouchEffect::ID_BUTTON, c.paintX + pressed.x_,
                                              c.paintY + pressed.y_, &c, picture);
}

void GamePad::SetLayoutMode(int mode) {
  // Other values leave the current layout untouched.
  if (mode != 0 && mode != 1) return;
  SurfaceManager::GetInstance().SetLayoutMode(mode == 1);
  // Only the return to layout 0 touches the scale; NaN cannot be mistaken for a real ratio.
  if (mode == 0)
    IApplication::GetCurrentApp().SetScaleRatio(std::numeric_limits<float>::quiet_NaN());
}

}  // namespace game
