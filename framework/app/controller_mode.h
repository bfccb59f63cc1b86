#pragma once

#include <array>
#include <optional>
#include <vector>

namespace fw {

class Graphics;

// The canvas's state for pointing devices other than fingers and the mouse: a joystick, or a cursor
// moved across the screen.
class ControllerMode {
 public:
  enum : int {
    CONTROLLER_TYPE_JOYSTICK,
    CONTROLLER_TYPE_REMOTECONTROLLER,
    CONTROLLER_TYPE_SCREENCURSOR,
    CONTROLLER_TYPE_MAX,
  };
  static constexpr std::array<const char*, CONTROLLER_TYPE_MAX> CONTROLLER_TYPE_NAMES = {
      "JoyStick", "RemoteController", "ScreenCusror"};
  static constexpr std::array<int, 2> CONTROLLER_TABLE = {CONTROLLER_TYPE_JOYSTICK,
                                                          CONTROLLER_TYPE_SCREENCURSOR};
  enum : int {
    JOYSTICK_INDEX_A,
    JOYSTICK_INDEX_B,
    JOYSTICK_INDEX_X,
    JOYSTICK_INDEX_Y,
    JOYSTICK_INDEX_StickL,
    JOYSTICK_INDEX_StickR,
    JOYSTICK_INDEX_L,
    JOYSTICK_INDEX_R,
    JOYSTICK_INDEX_ZL,
    JOYSTICK_INDEX_ZR,
    JOYSTICK_INDEX_Plus,
    JOYSTICK_INDEX_Minus,
    JOYSTICK_INDEX_Left,
    JOYSTICK_INDEX_Up,
    JOYSTICK_INDEX_Right,
    JOYSTICK_INDEX_Down,
    JOYSTICK_INDEX_StickLLeft,
    JOYSTICK_INDEX_StickLUp,
    JOYSTICK_INDEX_StickLRight,
    JOYSTICK_INDEX_StickLDown,
    JOYSTICK_INDEX_StickRLeft,
    JOYSTICK_INDEX_StickRUp,
    JOYSTICK_INDEX_StickRRight,
    JOYSTICK_INDEX_StickRDown,
    JOYSTICK_INDEX_LeftSL,
    JOYSTICK_INDEX_LeftSR,
    JOYSTICK_INDEX_RightSL,
    JOYSTICK_INDEX_RightSR,
    JOYSTICK_INDEX_MAX,
  };
  enum : int {
    AXIS_0_UP,
    AXIS_0_RIGHT,
    AXIS_0_DOWN,
    AXIS_0_LEFT,
    AXIS_SUB_UP,
    AXIS_SUB_RIGHT,
    AXIS_SUB_DOWN,
    AXIS_SUB_LEFT,
    AXIS_MAX,
  };
  static constexpr int SIDE_LIMIT = 8;
  static constexpr int SCREENCURSOR_SPEED = 16;
  static constexpr int SCREENCURSOR_HIDE_COUNT = 100;
  static constexpr int SCREENCURSOR_RESUME_MAX = 12;
  static constexpr int JOYSTICK_BUTTON_DRAWLIFE_MAX = 4;

  struct Cursor {
    float x = 0;
    float y = 0;
  };
  struct JoystickPointer {
    float x = 0;
    float y = 0;
    float magnitude = 0;
  };

  virtual ~ControllerMode() = default;
  virtual int GetWidth() const = 0;
  virtual int GetHeight() const = 0;

  void ChangeControllerType();
  int GetControllerType() const { return CONTROLLER_TABLE[controllerIndex_]; }
  bool IsJoystick() const { return GetControllerType() == CONTROLLER_TYPE_JOYSTICK; }
  bool IsRemocon() const { return GetControllerType() == CONTROLLER_TYPE_REMOTECONTROLLER; }
  bool IsScreenCursor() const { return GetControllerType() == CONTROLLER_TYPE_SCREENCURSOR; }
  bool IsPointingMode() const { return !IsJoystick(); }

  void InitScreenCursor();
  void SetScreenPointer(float x, float y);
  void SetScreenCursor(float x, float y);
  void JumpScreenCursor(float x, float y);
  std::optional<Cursor> GetScreenCursor() const;
  void DrawScreenCursor(Graphics& g);

  void InitJoystick();
  void SetJoystickAsobi(float deadZone) { joystickPointerAsobi_ = deadZone; }
  std::optional<JoystickPointer> GetJoystickPointer() const;
  void SetJoystickKeyReverse(bool reverse) { joystickKeyReverse_ = reverse; }
  bool GetJoystickAnalogPress(int /*index*/, float /*deadZone*/) const { return false; }
  static int GetJoystick2Keycode(int index);
  void SetJoystickButtonDraw(int button, int x, int y, int registerId);
  void ResetJoystickButtonDraw();
  void RaiseJoystickButtonDraw();

 protected:
  // Shows on screen which button of the joystick does what.
  struct ButtonMark {
    int button = 0;
    int registerId = 0;
    bool displayed = true;
    int x = 0;
    int y = 0;
    int life = JOYSTICK_BUTTON_DRAWLIFE_MAX;
  };

  std::optional<std::vector<ButtonMark>> joystickButtonDraw_;  // absent: marks are not kept

 private:
  static constexpr float kDefaultDeadZone = 0.1f;

  size_t controllerIndex_ = 0;
  Cursor screenPointer_;
  Cursor screenCursor_;
  int screenCursorResumptionFrame_ = 0;
  int screenCursorDrawFrame_ = 0;
  float joystickPointerAsobi_ = kDefaultDeadZone;
  JoystickPointer joystickPointer_;
  bool joystickKeyReverse_ = false;
};

}  // namespace fw
