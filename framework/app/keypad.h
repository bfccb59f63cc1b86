#pragma once

#include <array>

namespace fw {

class FormBase;
class UIComponent;

// The key state of one input target: the canvas or a component. Presses collect in the work words;
// once a frame, a decision turns them into the held and newly pressed keys that the queries answer.
class Keypad {
 public:
  static constexpr int KEYBUFFER_SIZE = 60;

  Keypad() = default;
  // A keypad that lives inside its owner, which it names.
  explicit Keypad(const FormBase* form) : form_(form) {}
  explicit Keypad(const UIComponent* component) : component_(component) {}

  // Null when it was built without one.
  const FormBase* Form() const { return form_; }
  const UIComponent* Component() const { return component_; }

  void DecideKeyState();
  void ClearKeyBuffer();

  int GetKeyState() const { return keyState_; }
  int GetKeypadState() const { return keyStateWork_; }
  bool CheckKeyState(int keys) const { return (keyState_ & keys) != 0; }
  // Newly pressed. CheckKeyPulse consumes the press; both consume KEY_BACK.
  bool CheckKeyPulse(int keys);
  bool GetKeyPulse(int keys);
  // True on the press, and on every frame once the key has been held alone for `interval` frames.
  bool CheckKeyRepeat(int keys, int interval) const;
  // True on a press that follows a release of the same key within `interval` frames.
  bool CheckKeyDouble(int keys, int interval) const;

  int keyStateWork_ = 0;     // down now
  int keyState_ = 0;         // held at the last decision
  int keyPulse_ = 0;         // newly pressed at the last decision
  int keyPulseInvalid_ = 0;  // their next press gives no pulse
  int keyEventState_ = 0;    // down for the next decision only
  bool keyBack_ = false;
  bool keyBackWork_ = false;

 private:
  // The key word decided `age` decisions ago; 1 is the latest.
  int History(int age) const;

  const FormBase* form_ = nullptr;
  const UIComponent* component_ = nullptr;
  std::array<int, KEYBUFFER_SIZE> keyBuffer_{};
  int keyBufIndex_ = 0;
};

}  // namespace fw
