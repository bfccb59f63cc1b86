// The canvas's keys and pointers.
#include <algorithm>
#include <optional>

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/app/mouse_input.h"
#include "framework/app/touch_input.h"
#include "framework/base/config.h"
#include "framework/base/hooks.h"
#include "framework/form/form_manager_base.h"
#include "framework/form/ui_component.h"
#include "framework/surface/surface_base.h"
#include "framework/surface/surface_manager_base.h"

namespace fw {
namespace {

using platform::Input;
using platform::Key;

constexpr int kNoKeyId = -1;
constexpr Key kMenuKey{'m'};
constexpr int kFloatingRankBonus = 1000;

// Keys of the keyboard that act as one. The first is the one reported.
struct PolledKey {
  int id = kNoKeyId;
  std::vector<Key> codes;
  Key standIn = Key::None;  // polled with them, but has no id of its own
};

std::vector<PolledKey> MakeValidKeys() {
  std::vector<PolledKey> keys;
  for (int digit = 0; digit <= 9; ++digit) {
    const Key onKeypad{static_cast<int>(Key::Keypad0) + digit};
    keys.push_back({Canvas::KEYID_0 + digit, {onKeypad}, Key{'0' + digit}});
  }
  keys.insert(keys.end(),
              {
                  {Canvas::KEYID_ASTERISK, {Key{'*'}}},
                  {Canvas::KEYID_POUND, {Key{'#'}}},
                  {Canvas::KEYID_ASTERISK, {Key::KeypadMultiply}},
                  {Canvas::KEYID_POUND, {Key::KeypadDivide}},
                  {Canvas::KEYID_UP, {Key::Up}, Key{'w'}},
                  {Canvas::KEYID_RIGHT, {Key::Right}, Key{'d'}},
                  {Canvas::KEYID_DOWN, {Key::Down}, Key{'s'}},
                  {Canvas::KEYID_LEFT, {Key::Left}, Key{'a'}},
                  {Canvas::KEYID_SELECT, {Key::KeypadEnter, Key::Space, Key{'z'}, Key::Return}},
                  {kNoKeyId, {Key::Escape}},
                  {kNoKeyId, {Key::Home}},
                  {Canvas::KEYID_B_BACK, {Key::Backspace}},
                  {kNoKeyId, {kMenuKey}},
                  {Canvas::KEYID_SOFT3, {Key::F11}},
                  {Canvas::KEYID_SOFT4, {Key::F12}},
              });
  if (!IApplication::IsPaintModeEnable()) {  // else the paint tool has the shift keys
    keys.push_back({Canvas::KEYID_SOFT1, {Key::LeftShift}});
    keys.push_back({Canvas::KEYID_SOFT2, {Key::RightShift}});
  }
  return keys;
}

const std::vector<PolledKey>& ValidKeys() {
  static const std::vector<PolledKey> keys = MakeValidKeys();
  return keys;
}

std::optional<size_t> RowOf(int keyId) {
  const auto found = std::ranges::find(ValidKeys(), keyId, &PolledKey::id);
  if (found == ValidKeys().end()) return std::nullopt;
  return static_cast<size_t>(found - ValidKeys().begin());
}

bool IsDown(const PolledKey& key) {
  const auto isDown = [](Key code) { return Input::GetInstance().IsKeyDown(code); };
  return std::ranges::any_of(key.codes, isDown) || isDown(key.standIn);
}

bool TakesKeys(const UIComponent& component) {
  return component.Visible() && component.Enable &&
         component.KeyInputMode != KeyInputModes::Disable;
}

int ModalRank(const UIComponent& component) {
  return component.Layer + (component.DisplayMode == DisplayModes::Float ? kFloatingRankBonus : 0);
}

template <typename Action>
void ForEachSurface(SurfaceManagerBase* manager, Action action) {
  if (!manager) return;
  const Vector<SurfaceBase*>& surfaces = manager->GetSurfaceList();
  for (int i = surfaces.Size() - 1; i >= 0; --i) action(*surfaces[i]);
}

}  // namespace

bool Canvas::CheckKeyRepeat(int keys, int interval) {
  return CurrentKeypad().CheckKeyRepeat(keys, interval);
}

bool Canvas::CheckKeyDouble(int keys, int interval) {
  return CurrentKeypad().CheckKeyDouble(keys, interval);
}

void Canvas::KeyDown(int keys, bool pulse) {
  if (keys == KEY_NONE) return;
  Keypad& keypad = CurrentKeypad();
  keypad.keyEventState_ |= keys;
  keypad.keyStateWork_ |= keys;
  keypad.keyPulseInvalid_ = (keypad.keyPulseInvalid_ & ~keys) | (pulse ? 0 : keys);
  if (surfaceManager_) surfaceManager_->OnKeyDown(keys);
}

void Canvas::KeyUp(int keys) {
  if (keys == KEY_NONE) return;
  CurrentKeypad().keyStateWork_ &= ~keys;
  if (surfaceManager_) surfaceManager_->OnKeyUp(keys);
}

void Canvas::KeyClick(int keys) {
  if (keys == KEY_NONE) return;
  CurrentKeypad().keyEventState_ |= keys;
  NotifyKeyClick(keys);
}

void Canvas::KeyClickImmediate(int keys) {
  if (keys == KEY_NONE) return;
  CurrentKeypad().keyPulse_ |= keys;
  NotifyKeyClick(keys);
}

void Canvas::NotifyKeyClick(int keys) {
  if (!surfaceManager_) return;
  surfaceManager_->OnKeyDown(keys);
  surfaceManager_->OnKeyUp(keys);
}

int Canvas::GetKeyID(int keyCode) {
  for (const PolledKey& key : ValidKeys()) {
    if (std::ranges::count(key.codes, Key{keyCode}) > 0) return key.id;
  }
  return kNoKeyId;
}

bool Canvas::OnKeyDown(int keyCode, const KeyEvent& event, const KeypadList& keypads) {
  if (surfaceManager_) surfaceManager_->OnKeyDown(keyCode, event);
  const int id = GetKeyID(keyCode);
  if (SetHardwareKey(id, true, keypads) && surfaceManager_) surfaceManager_->OnKeyDown(id);

  const Key key{keyCode};
  if (key == Key::Escape || key == Key::Backspace || key == kMenuKey) PressBackOrMenu(keyCode);
  return true;
}

bool Canvas::OnKeyUp(int keyCode, const KeyEvent& /*event*/, const KeypadList& keypads) {
  const int id = GetKeyID(keyCode);
  if (SetHardwareKey(id, false, keypads) && surfaceManager_) surfaceManager_->OnKeyUp(id);
  return true;
}

// False for a key that has no id or is disabled.
bool Canvas::SetHardwareKey(int keyId, bool down, const KeypadList& keypads) {
  const int mask = KeyMask(keyId);
  if (keyId == kNoKeyId || (mask & disableKeyBits_) != 0) return false;
  for (Keypad* keypad : keypads.empty() ? KeypadList{&keypad_} : keypads) {
    keypad->keyStateWork_ = down ? keypad->keyStateWork_ | mask : keypad->keyStateWork_ & ~mask;
  }
  return true;
}

// A window that has just come up, say an event's, is not set up until the next pass of the forms,
// and one that is closing is still on top until it has finished: neither takes keys then, and a
// back press must not reach the forms beneath them, where it would close another window or ask to
// quit. The coming window gets the press once it is set up; the closing one takes it.
void Canvas::PressBackOrMenu(int keyCode) {
  constexpr int kMostFramesHeld = 30;
  IApplication* app = IApplication::FindCurrentApp();
  if (app && app->IsTermination()) return;
  FormManagerBase* forms = app ? app->GetFormManager() : nullptr;
  if (forms && forms->IsTopOpening()) {
    heldBackKey_ = HeldBackKey{keyCode, kMostFramesHeld};
    return;
  }
  if (forms && forms->IsTopClosing()) return;

  CurrentKeypad().keyBackWork_ = true;
  const int softKey = FindSoftKey(Key{keyCode} == kMenuKey ? menuSoftLabels_ : backSoftLabels_);
  if (softKey != KEY_NONE) {
    KeyDown(softKey, true);
  } else if (forms) {
    forms->ProcessBackKey(Key{keyCode} == Key::Escape);
  }
}

// The window's way back shows once it has run. A window that shows none is offered the press as a
// back key at the end of the wait, which never asks to quit.
void Canvas::PressHeldBackKey() {
  if (!heldBackKey_) return;
  FormManagerBase* forms = FormManagerBase::Find();
  const bool ready = forms && !forms->IsTopOpening();
  const Key key{heldBackKey_->keyCode};
  const int softKey = FindSoftKey(key == kMenuKey ? menuSoftLabels_ : backSoftLabels_);
  const bool waitedEnough = --heldBackKey_->framesLeft <= 0;
  if (ready && softKey != KEY_NONE) {
    heldBackKey_.reset();
    CurrentKeypad().keyBackWork_ = true;
    KeyDown(softKey, true);
  } else if (waitedEnough) {
    heldBackKey_.reset();
    if (ready) forms->ProcessBackKey(/*terminate=*/false);
  }
}

int Canvas::FindSoftKey(const std::vector<String>& labels) const {
  for (const String& label : labels) {
    for (int key = SOFT_KEY_1; key < SOFT_KEY_COUNT; ++key) {
      const String& shown = showSoftLabel_[key];
      if (!shown.IsNull() && shown.ToLower() == label) return KeyMask(KEYID_SOFT1 + key);
    }
  }
  return KEY_NONE;
}

void Canvas::DecideKeyState() {
  CallOnUiThread([this] {
    ResumeTouchesWhenReleased();
    Input::GetInstance().Poll();
    PressHeldBackKey();
    PollKeys();
    mouseInput_->Update();
    CurrentKeypad().DecideKeyState();
  });
}

// The canvas's own and those of the components that take keys; or only the highest modal one's.
Canvas::KeypadList Canvas::CollectKeypads() {
  KeypadList keypads{&keypad_};
  const FormManagerBase* forms = FormManagerBase::Find();
  if (!forms) return keypads;

  Keypad* modal = nullptr;
  int bestRank = 0;
  for (const FormPtr& form : forms->Forms()) {
    for (const ComponentPtr& component : form->Components()) {
      if (!TakesKeys(*component)) continue;
      keypads.push_back(&component->Keypad);
      if (component->KeyInputMode == KeyInputModes::Modal && ModalRank(*component) >= bestRank) {
        bestRank = ModalRank(*component);
        modal = &component->Keypad;
      }
    }
  }
  return modal ? KeypadList{modal} : keypads;
}

// A modifier that came down with another key is not heard, neither its press nor its release.
void Canvas::PollKeys() {
  onValidKeys_.resize(ValidKeys().size());
  unheardKeys_.resize(ValidKeys().size());
  const std::optional<size_t> modifier = FindModifierTypedAlong();
  for (size_t row = 0; row < ValidKeys().size(); ++row) {
    const PolledKey& key = ValidKeys()[row];
    const bool down = IsDown(key);
    if (onValidKeys_[row] == down) continue;
    onValidKeys_[row] = down;
    if (down && row == modifier) {
      unheardKeys_[row] = true;
      continue;
    }
    if (!down && unheardKeys_[row]) {
      unheardKeys_[row] = false;
      continue;
    }

    // The keypads are collected for each key: the back key may dispose of a component.
    const int code = static_cast<int>(key.codes.front());
    if (down) {
      OnKeyDown(code, {KeyEvent::ACTION_DOWN, code}, CollectKeypads());
    } else {
      OnKeyUp(code, {KeyEvent::ACTION_UP, code}, CollectKeypads());
    }
  }
}

bool Canvas::ComesDownNow(size_t row) const {
  return !onValidKeys_[row] && IsDown(ValidKeys()[row]);
}

// A tool that types keys on X types Right Shift with Left Shift held as its modifier, so
// that both come down in the same poll: that is a press of Right Shift alone, which the corner
// buttons must not take for a press of both.
std::optional<size_t> Canvas::FindModifierTypedAlong() const {
  const std::optional<size_t> leftShift = RowOf(KEYID_SOFT1);
  const std::optional<size_t> rightShift = RowOf(KEYID_SOFT2);
  if (!leftShift || !rightShift) return std::nullopt;  // the paint tool has the shift keys
  if (ComesDownNow(*leftShift) && ComesDownNow(*rightShift)) return leftShift;
  return std::nullopt;
}

void Canvas::ClearKeyBuffer() {
  CallOnUiThread([this] {
    CurrentKeypad().ClearKeyBuffer();
    ForEachSurface(surfaceManager_, [](SurfaceBase& surface) { surface.ClearTouchEvent(); });
    touchInput_->Invalidate();
  });
}

bool Canvas::WasPrimaryButtonPressed() const {
  const Input& input = Input::GetInstance();
  return input.WasMousePressed(platform::MouseButton::Left) ||
         input.HasTouch(platform::Touch::Phase::Began);
}

bool Canvas::WasPrimaryButtonReleased() const {
  const Input& input = Input::GetInstance();
  return input.WasMouseReleased(platform::MouseButton::Left) ||
         input.HasTouch(platform::Touch::Phase::Ended);
}

void Canvas::OnInputUpdate() { touchInput_->Update(); }

void Canvas::ResumeTouchesWhenReleased() { touchInput_->ResumeWhenReleased(); }

bool Canvas::OnTouchEvent(const MotionEvent& event) {
  if (surfaceManager_) surfaceManager_->ReceiveTouchEvent(event);
  return true;
}

bool Canvas::OnTrackballEvent(const MotionEvent& event) {
  ForEachSurface(surfaceManager_, [&](SurfaceBase& it) { it.OnReceiveTrackballEvent(event); });
  return true;
}

bool Canvas::IsTimeSkip() const {
  const TimeSkip& skip = mouseInput_->GetTimeSkip();
  return skip.IsHeld() && skip.IsSkipping();
}

bool Canvas::IsGameSkip() const {
  if (!Config::ZARNU_EDITOR) return false;
  const TimeSkip& skip = mouseInput_->GetTimeSkip();
  const Input& input = Input::GetInstance();
  return (skip.IsHeld() && !skip.IsSkipping()) || input.IsKeyDown(Key::LeftControl) ||
         input.IsKeyDown(Key::RightControl);
}

int64_t Canvas::GetTimeSkipBeginTime() const { return mouseInput_->GetTimeSkip().BeginTime(); }

}  // namespace fw
