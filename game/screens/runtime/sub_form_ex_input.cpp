// How touches and keys become a screen's choices.

#include <utility>

#include "framework/app/canvas.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/layout/layout_view.h"
#include "game/screens/runtime/sub_form_ex.h"

namespace game {
namespace {

constexpr int kRowMask = 0xFFF;
constexpr int kCustomKeyMask = Key::kCustomKeyBit - 1;

bool IsDirection(Key::ID key) { return key >= Key::LEFT && key <= Key::DOWN; }

}  // namespace

// A press that goes on with the run meant for the window before is answered by nothing here.
bool SubFormEx::OnTouchEvent(TouchEvent& event) {
  if (pressRun_.Swallows(event)) return false;
  SubForm::OnTouchEvent(event);
  if (!isDoneInit_ || IsClosed() || IsUnseen()) return true;
  for (int i = 0; i < View().ListCount(); ++i) GetList(i).OnTouchEvent(event);
  return true;
}

void SubFormEx::SetTouchValue(int type, int value) {
  if (Key::TypeOf(type) == Key::VALUE_KEY_CUSTOM) {
    canvas_->KeyClick(value | Key::kCustomKeyBit);
  } else {
    SubForm::SetTouchValue(type, value);
  }
}

TouchComponent* SubFormEx::GetTouchComponent(Key::ID key) {
  const GameView& view = GameView::GetInstance();
  TouchComponent* clicked = view.GetComponent(Key::STATE::KEYCLICK, Key::Value(key));
  return clicked ? clicked : view.GetComponent(Key::STATE::KEYENTER, Key::Value(key));
}

bool SubFormEx::IsPushSoftLabel(SoftLabel::SOFT label) const {
  const String& caption = SoftLabel::Caption(label);
  if (canvas_->GetSoftLabelL() == caption &&
      canvas_->GetKeyPulse(Canvas::KEY_SOFT1 | Canvas::KEY_SOFT3))
    return true;
  return canvas_->GetSoftLabelR() == caption && canvas_->GetKeyPulse(Canvas::KEY_SOFT2);
}

// With the focus on a button, one press of the select key arrives twice; it must not do both.
void SubFormEx::SkipOrClose(Key::ID key, int eventId) {
  if (!IsTap(key) || hasSkipped_) return;
  if (IsBeforeTimeLineFrame(eventId)) {
    GotoTimeLineFrame(eventId);
    hasSkipped_ = true;
  } else {
    Pop();
  }
}

bool SubFormEx::StateStaySub() {
  hasSkipped_ = false;
  heldKey_ = Key::MAX;
  heldRow_ = -1;
  Guarded("a screen's keys", [this] {
    if (DeliverDelayedChoice() || IgnoresKeys() || GoBack() || isModule_) return;
    ReadKeys();
  });
  return IsClosed();
}

bool SubFormEx::DeliverDelayedChoice() {
  if (waitSelectCounter_ == 0 || --waitSelectCounter_ > 0) return false;
  if (keyId_ == Key::BACK && OnSelectBack()) isSelectBack_ = true;
  const bool closes = isSelectBack_ || SetOnTouch(keyId_) ||
                      (customKeyId_ != CUSTOM_KEY_ID::MAX && OnTouchCustom(customKeyId_));
  if (closes) Final();
  return IsClosed();
}

bool SubFormEx::GoBack() {
  if (!SoftLabelControll::IsPushSoftLabel(SoftLabel::MODORU)) {
    if (!canvas_->CheckKeyPulse(Canvas::KEY_BACK)) return false;
    InputKey(Key::BACK);
    return true;
  }
  if (!OnSelectBack()) return IsClosed();
  PlaySe(Key::BACK);
  isSelectBack_ = true;
  if (!GetTouchComponent(Key::SOFT2)) return Final();
  StartDelay(Key::SOFT2);
  return false;
}

// A key that went down before the player can have seen the window, such as a Return held through
// the talk before it, answers nothing until it has been let go.
bool SubFormEx::IgnoresKeys() {
  if (IsUnseen()) {
    keysHeldUnseen_ |= HeldKeys();
    return true;
  }
  keysHeldUnseen_ &= HeldKeys();
  return keysHeldUnseen_ != 0;
}

// Whether the pointer was let go in this update after a press aimed at the window. One that came
// down before the player can have seen the window come was aimed at what lay there before, and
// finishes no line when it is let go, however late.
bool SubFormEx::ReleasesASeenPress() {
  if (canvas_->WasPrimaryButtonPressed()) pressCameUnseen_ = IsUnseen();
  if (!canvas_->WasPrimaryButtonReleased()) return false;
  const bool cameUnseen = std::exchange(pressCameUnseen_, false);
  return !cameUnseen && !IsUnseen();
}

// The plain keys held down. A row or a custom key that a touch presses holds none.
int SubFormEx::HeldKeys() {
  const int keyState = canvas_->GetKeyState();
  const bool plainKeys = (keyState & (Key::kListRowBit | Key::kCustomKeyBit)) == 0;
  return plainKeys ? keyState : 0;
}

// The number of a row or a custom key shares its bits with the plain keys.
void SubFormEx::ReadKeys() {
  const int keyState = canvas_->GetKeyState();
  if (keyState & Key::kListRowBit) return ReadRow(keyState);
  if (keyState & Key::kCustomKeyBit) return ReadCustomKey(keyState);
  for (int id = 0; id <= static_cast<int>(Key::BACK); ++id) {
    const auto key = static_cast<Key::ID>(id);
    const bool isKey = key <= Key::POUND || key >= Key::LEFT;
    if (!isKey) continue;
    // A fault in one key's hooks leaves the later keys to be read.
    bool decided = false;
    Guarded("a screen's key", [&] { decided = ReadKey(key); });
    if (decided || IsClosed()) return;
  }
}

void SubFormEx::ReadRow(int keyState) {
  touchedKeyId_ = Key::MAX;
  heldRow_ = touchedScrollListId_ = keyState & kRowMask;
  OnHoldRow(heldRow_);
  if (!canvas_->CheckKeyRepeat(keyState)) return;
  // A click on through the window that lay here before, or a double click where the screen came
  // up, was aimed at what lay there: it chooses no row, as a row's choice acts at once.
  if (PressCameTooSoonOnTop()) return;
  PlaySeScrollList();
  if (OnSelectedScrollList(touchedScrollListId_)) Final();
}

void SubFormEx::ReadCustomKey(int keyState) {
  const auto key = static_cast<CUSTOM_KEY_ID>(keyState & kCustomKeyMask);
  OnHoldCustom(key);
  if (canvas_->CheckKeyRepeat(keyState)) InputCustomKey(key);
}

bool SubFormEx::ReadKey(Key::ID key) {
  const int bit = Key::CanvasKeyId(key);
  if (canvas_->CheckKeyState(bit)) {
    heldKey_ = key;
    OnHold(key);
  }
  if (!canvas_->CheckKeyRepeat(bit)) return false;

  if (key == Key::SELECT || !keyFocus_.IsEnterOnly) {
    const std::optional<KeyFocusRect> focused = keyFocus_.OnTouch(key);
    if (focused && Press(*focused)) return true;
  } else if (key == Key::LEFT || key == Key::RIGHT) {
    TurnPage(key == Key::LEFT ? -1 : 1);
    UpdatePage();
    return true;
  }
  if (key == keyIdPageLeft_ || key == keyIdPageRight_) {
    PressPageKey(key);
    return false;
  }
  if (waitSelectCounter_ != 0) return false;
  InputKey(key);
  return true;
}

void SubFormEx::PressPageKey(Key::ID key) {
  TurnPage(key == keyIdPageLeft_ ? -1 : 1);
  UpdateEffect(key);
  PlaySe(key);
  OnClick(key);
  if (!IsClosed()) UpdatePage();
}

void SubFormEx::TurnPage(int step) {
  const int pages = std::max(maxPage_, 1);
  pageNum_ = (pageNum_ + step + pages) % pages;
}

bool SubFormEx::UpdateKeyFocus() {
  if (IgnoresKeys()) return false;
  const KeyFocus::Outcome outcome = keyFocus_.Update();
  if (outcome.isChangedScrollListSelect)
    OnSelectedScrollList(keyFocus_.RectFocus()->scrollList->GetSelectId());
  const Key::ID key = keyFocus_.KeyId();
  if (outcome.isLooped && View().GetLayout().pagesByFocus &&
      (key == Key::LEFT || key == Key::RIGHT)) {
    TurnPage(key == Key::LEFT ? -1 : 1);
    UpdatePage();
  }
  if (outcome.chosen) Press(*outcome.chosen);
  return IsClosed();
}

bool SubFormEx::Press(const KeyFocusRect& rect) {
  if (rect.customKeyId != CUSTOM_KEY_ID::MAX)
    return InputCustomKey(rect.customKeyId, rect.isHiddenKeyFocusAfterSelect);
  return rect.keyId != Key::MAX && InputKey(rect.keyId, rect.isHiddenKeyFocusAfterSelect);
}

bool SubFormEx::InputKey(Key::ID key, bool isHideAfterSelect) {
  if (IsClosed()) return true;
  keyId_ = key;
  customKeyId_ = CUSTOM_KEY_ID::MAX;
  OnTouchTextInput(key);
  if (!IsDirection(key)) {
    PlaySe(key);
    if (key != Key::SELECT && isHideAfterSelect) keyFocus_.IsVisible = false;
  }
  if (OnClick(key)) {
    StartDelay(key);
  } else if (SetOnTouch(key)) {
    Final();
  }
  return IsClosed();
}

bool SubFormEx::InputCustomKey(CUSTOM_KEY_ID key, bool isHideAfterSelect) {
  if (IsClosed()) return true;
  keyId_ = Key::MAX;
  customKeyId_ = key;
  if (isHideAfterSelect) keyFocus_.IsVisible = false;
  PlaySeCustom(key);
  if (OnClickCustom(key)) {
    waitSelectCounter_ = WAIT_SELECT_FRAME;
  } else if (!IsClosed() && OnTouchCustom(key)) {
    Final();
  }
  return IsClosed();
}

bool SubFormEx::OnClick(Key::ID key) {
  for (int i = 0; i < View().ListCount(); ++i) {
    ScrollList& list = GetList(i);
    if (list.OnClick(key) && OnSelectedScrollList(list.GetSelectId())) return Final();
  }
  touchedKeyId_ = key;
  touchedScrollListId_ = -1;
  return View().FlashOf(key) && GetTouchComponent(key);
}

// On a screen with nothing to focus, the select key first tries to be the right soft key.
bool SubFormEx::SetOnTouch(Key::ID key) {
  if (key == Key::MAX || IsClosed()) return false;
  const bool actsAsSoftKey =
      key == Key::SELECT && !keyFocus_.HasFocusRects() && !GetRightSoftLabel().IsEmpty();
  if (actsAsSoftKey && (OnTouch(Key::SOFT2) || IsClosed())) return true;
  if (!isIncludeKeyInputOnTouch_ && (IsDirection(key) || key == Key::SELECT)) return false;
  return OnTouch(key);
}

void SubFormEx::StartDelay(Key::ID key) {
  UpdateEffect(key);
  waitSelectCounter_ = WAIT_SELECT_FRAME;
}

void SubFormEx::UpdateEffect(Key::ID key) {
  // A button that this pass did not draw does not flash.
  const PressEffect* flash = View().FlashOf(key);
  if (flash && GetTouchComponent(key) && !IsClosed())
    ButtonEffectManager::GetInstance().AddButtonEffect(*flash);
}

}  // namespace game
