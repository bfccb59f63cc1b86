#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Key codes. Printable keys are their lower-case ASCII code: write Key{'z'}.
enum class Key : int {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  Delete = 127,
  Keypad0 = 256,  // the keypad's digits follow in order
  KeypadDivide = 267,
  KeypadMultiply = 268,
  KeypadEnter = 271,
  Up = 273,
  Down = 274,
  Right = 275,
  Left = 276,
  Home = 278,
  End = 279,
  F11 = 292,
  F12 = 293,
  RightShift = 303,
  LeftShift = 304,
  RightControl = 305,
  LeftControl = 306,
  LeftSystem = 311,
};
inline constexpr int kKeyCount = 320;

enum class MouseButton { Left, Right };

// Something that happened to the window. Positions are drawable pixels from the top left.
struct Event {
  enum class Type {
    KeyDown,
    KeyUp,
    MouseMove,
    MouseDown,
    MouseUp,
    Wheel,
    FingerDown,
    FingerMove,
    FingerUp,
    FingerCancel,
    Text,         // committed text
    Composition,  // the input method's text in progress
    // The rest concern the window itself, and are no input.
    Resize,
    Exposed,  // what the window showed was lost, say under another window
    FocusGained,
    FocusLost,
    Minimized,
    Restored,
    Close,
  };

  Type type = Type::MouseMove;
  Key key = Key::None;
  bool repeat = false;  // a KeyDown made by the keyboard's auto-repeat
  MouseButton button = MouseButton::Left;
  float x = 0;
  float y = 0;
  float notches = 0;   // of the wheel, positive away from the user
  int64_t finger = 0;  // any number that stays the same while the finger is down
  std::string text{};  // UTF-8

  bool IsInput() const { return type < Type::Resize; }
};

}  // namespace platform
