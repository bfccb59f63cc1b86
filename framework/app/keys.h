/*
 * Gives keys a bit position and a mask, so that one int holds the state of 32 keys and masks
 * combine with |. KeyConstants derives its masks from the ids, and Keys takes its values from
 * KeyConstants, so a changed id reaches both. KeyEvent is separate: it carries an action and a key
 * code, and its codes are not bit positions.
 */
#pragma once

namespace fw {

// The key vocabulary, which Canvas inherits: a key has an id from 0 to 31, and its mask is that
// bit of a key word.
struct KeyConstants {
  // An id without a value is one more than the id before it, so a name put in the middle shifts
  // the masks of those after it.
  enum : int {
    KEYID_0,
    KEYID_1,
    KEYID_2,
    KEYID_3,
    KEYID_4,
    KEYID_5,
    KEYID_6,
    KEYID_7,
    KEYID_8,
    KEYID_9,
    KEYID_ASTERISK,
    KEYID_POUND,
    // Ids 12 to 15 have no name; KEY_LEFT is therefore 1 << 16, or 0x10000.
    KEYID_LEFT = 16,
    KEYID_UP,
    KEYID_RIGHT,
    KEYID_DOWN,
    KEYID_SELECT,
    KEYID_SOFT1,
    KEYID_SOFT2,
    KEYID_SOFT3,
    KEYID_SOFT4,
    KEYID_USER1,
    KEYID_USER2,
    KEYID_USER3,
    KEYID_USER4,
    KEYID_USER5,
    KEYID_USER6,
    // Counting on from 16 makes this 31, the last bit of the word. Its mask is negative as an int,
    // so test a masked word with != 0, not > 0.
    KEYID_B_BACK,
  };

  static constexpr int KEY_0 = 1 << KEYID_0;
  static constexpr int KEY_1 = 1 << KEYID_1;
  static constexpr int KEY_2 = 1 << KEYID_2;
  static constexpr int KEY_3 = 1 << KEYID_3;
  static constexpr int KEY_4 = 1 << KEYID_4;
  static constexpr int KEY_5 = 1 << KEYID_5;
  static constexpr int KEY_6 = 1 << KEYID_6;
  static constexpr int KEY_7 = 1 << KEYID_7;
  static constexpr int KEY_8 = 1 << KEYID_8;
  static constexpr int KEY_9 = 1 << KEYID_9;
  static constexpr int KEY_ASTERISK = 1 << KEYID_ASTERISK;
  static constexpr int KEY_POUND = 1 << KEYID_POUND;
  static constexpr int KEY_LEFT = 1 << KEYID_LEFT;
  static constexpr int KEY_UP = 1 << KEYID_UP;
  static constexpr int KEY_RIGHT = 1 << KEYID_RIGHT;
  static constexpr int KEY_DOWN = 1 << KEYID_DOWN;
  static constexpr int KEY_SELECT = 1 << KEYID_SELECT;
  static constexpr int KEY_SOFT1 = 1 << KEYID_SOFT1;
  static constexpr int KEY_SOFT2 = 1 << KEYID_SOFT2;
  static constexpr int KEY_SOFT3 = 1 << KEYID_SOFT3;
  static constexpr int KEY_SOFT4 = 1 << KEYID_SOFT4;
  static constexpr int KEY_USER1 = 1 << KEYID_USER1;
  static constexpr int KEY_USER2 = 1 << KEYID_USER2;
  static constexpr int KEY_USER3 = 1 << KEYID_USER3;
  static constexpr int KEY_USER4 = 1 << KEYID_USER4;
  static constexpr int KEY_USER5 = 1 << KEYID_USER5;
  static constexpr int KEY_USER6 = 1 << KEYID_USER6;
  static constexpr int KEY_B_BACK = 1 << KEYID_B_BACK;
  // Not a mask: asks a pulse query whether the back key was pressed.
  static constexpr int KEY_BACK = 0x8001;
  // All bits are set, so as a mask it matches any key that is down.
  static constexpr int KEY_NONE = -1;

  // Only the low five bits of the id count.
  static constexpr int KeyMask(int keyId) { return static_cast<int>(1u << (keyId & 31)); }
};

// The masks again, under short names.
struct Keys {
  enum : int {
    None = KeyConstants::KEY_NONE,
    Num0 = KeyConstants::KEY_0,
    Num1 = KeyConstants::KEY_1,
    Num2 = KeyConstants::KEY_2,
    Num3 = KeyConstants::KEY_3,
    Num4 = KeyConstants::KEY_4,
    Num5 = KeyConstants::KEY_5,
    Num6 = KeyConstants::KEY_6,
    Num7 = KeyConstants::KEY_7,
    Num8 = KeyConstants::KEY_8,
    Num9 = KeyConstants::KEY_9,
    Asterisk = KeyConstants::KEY_ASTERISK,
    Pound = KeyConstants::KEY_POUND,
    Left = KeyConstants::KEY_LEFT,
    Up = KeyConstants::KEY_UP,
    Right = KeyConstants::KEY_RIGHT,
    Down = KeyConstants::KEY_DOWN,
    Select = KeyConstants::KEY_SELECT,
    Soft1 = KeyConstants::KEY_SOFT1,
    Soft2 = KeyConstants::KEY_SOFT2,
    Soft3 = KeyConstants::KEY_SOFT3,
    Soft4 = KeyConstants::KEY_SOFT4,
    User1 = KeyConstants::KEY_USER1,
    User2 = KeyConstants::KEY_USER2,
    User3 = KeyConstants::KEY_USER3,
    User4 = KeyConstants::KEY_USER4,
    User5 = KeyConstants::KEY_USER5,
    User6 = KeyConstants::KEY_USER6,
    BBack = KeyConstants::KEY_B_BACK,
    // Holds bit 0, which is Num0, and the unnamed bit 15. Compare it for equality; a bitwise test
    // would answer for Num0.
    Back = KeyConstants::KEY_BACK,
  };
};

// A hardware key going down or up.
class KeyEvent {
 public:
  static constexpr int ACTION_DOWN = 0;
  static constexpr int ACTION_UP = 1;
  // A code must not go to KeyMask as it is: 278 & 31 is 22, the id of KEYID_SOFT2.
  static constexpr int KEYCODE_BACK = 27;
  static constexpr int KEYCODE_HOME = 278;
  static constexpr int KEYCODE_FOCUS = 311;

  KeyEvent(int action, int keyCode) : action_(action), keyCode_(keyCode) {}

  int GetAction() const { return action_; }
  int GetKeyCode() const { return keyCode_; }
  int GetRepeatCount() const { return 0; }

 private:
  int action_ = ACTION_DOWN;
  int keyCode_ = 0;
};

}  // namespace fw
