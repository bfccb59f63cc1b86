/*
 * Decides the keys once a frame and answers queries about them. DecideKeyState compares the new
 * word with the last one to find presses. It then appends the word to a ring of 60, in which the
 * repeat and double queries count back by decisions.
 */
#include "framework/app/keypad.h"

#include <utility>

#include "framework/app/keys.h"

namespace fw {

void Keypad::DecideKeyState() {
  const int now = keyStateWork_ | std::exchange(keyEventState_, 0);
  // Needs the previous keyState_, so it comes before the assignment below.
  keyPulse_ = now & ~keyState_ & ~std::exchange(keyPulseInvalid_, 0);
  keyState_ = now;
  keyStateWork_ &= ~(Keys::Soft1 | Keys::Soft2);  // these count for one decision, however long held
  keyBack_ = std::exchange(keyBackWork_, false);
  keyBuffer_[keyBufIndex_] = now;
  keyBufIndex_ = (keyBufIndex_ + 1) % KEYBUFFER_SIZE;
}

void Keypad::ClearKeyBuffer() {
  keyBuffer_ = {};
  keyBufIndex_ = 0;
  keyEventState_ = 0;
  keyState_ = 0;
  keyPulse_ = 0;
  keyStateWork_ = 0;
}

bool Keypad::GetKeyPulse(int keys) {
  if (keys == Keys::Back) return std::exchange(keyBack_, false);
  return (keyPulse_ & keys) != 0;
}

bool Keypad::CheckKeyPulse(int keys) {
  const bool pressed = GetKeyPulse(keys);
  // Back shares a bit with Num0, whose pulse must survive.
  if (keys != Keys::Back) keyPulse_ &= ~keys;
  return pressed;
}

int Keypad::History(int age) const {
  return keyBuffer_[(keyBufIndex_ + KEYBUFFER_SIZE - age % KEYBUFFER_SIZE) % KEYBUFFER_SIZE];
}

bool Keypad::CheckKeyRepeat(int keys, int interval) const {
  if ((History(1) & keys) == 0) return false;
  if ((History(2) & keys) == 0) return true;
  // An interval of 3 checks ages 3 and 4, so a hold repeats from its fourth decision.
  for (int age = 3; age <= interval + 1; ++age) {
    if (History(age) == 0 || (History(age) & ~keys) != 0) return false;
  }
  return true;
}

bool Keypad::CheckKeyDouble(int keys, int interval) const {
  if ((History(1) & keys) == 0 || (History(2) & keys) != 0) return false;
  for (int age = 3; age <= interval + 2; ++age) {
    if (History(age) != 0) return (History(age) & ~keys) == 0;
  }
  return false;
}

}  // namespace fw
