// The player's keys, mouse, wheel and fingers, as a state that the game polls once a frame. The
// events they come from are in event.h, and sdl_events.h turns SDL's into them.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <vector>

#include "platform/input/event.h"

namespace platform {

// A position or a movement in drawable pixels, with y growing upwards from the bottom edge.
struct Position {
  float x = 0;
  float y = 0;
};

// One finger on a touch screen during the current frame.
struct Touch {
  enum class Phase { Began, Moved, Stationary, Ended, Canceled };

  int fingerId = 0;  // the lowest number that no other finger had when this one went down
  Phase phase = Phase::Began;
  Position position;
  Position delta;
  float deltaTime = 0;  // seconds
};

// The keyboard, mouse and fingers as a state to poll. Events go in as they happen; Poll then shows
// at most one change of each key and button, so that a tap shorter than a frame is still seen. A
// key keeps one press between two polls; a mouse button keeps a double click, whose two clicks a
// slow frame may hold together. The mouse is never reported as a touch. UI thread only.
class Input {
 public:
  static constexpr float kWheelAxisPerNotch = 0.1f;

  static Input& GetInstance();

  // The frame loop's side.
  void BeginFrame(float elapsedSeconds);
  void Feed(const Event& event, int screenHeight);
  // Lets go of everything and forgets what no poll has seen: for when the input goes elsewhere.
  void ReleaseAll();

  // Takes a new sample of the keys, the mouse and the wheel.
  void Poll();

  bool IsKeyDown(Key key) const;
  bool IsShiftDown() const;
  bool IsMouseDown(MouseButton button) const;
  // Whether a poll of this frame saw the change.
  bool WasKeyPressed(Key key) const;
  bool WasMousePressed(MouseButton button) const;
  bool WasMouseReleased(MouseButton button) const;
  Position MousePosition() const { return polledMouse_; }
  float WheelAxis() const { return polledWheel_; }

  std::vector<Touch> Touches() const;
  int TouchCount() const { return static_cast<int>(fingers_.size()); }
  bool HasTouch(Touch::Phase phase) const;
  // Whether a finger went down, moved or lifted in this frame.
  bool TouchesChanged() const;
  bool IsMultiTouchEnabled() const { return true; }

 private:
  // A key or button whose presses and releases wait until a poll has seen them, one a poll, each
  // with the place where it happened. Of many changes between two polls, only the latest presses
  // are kept with their releases.
  struct Latch {
    bool held = false;             // now, on the device
    bool down = false;             // as polled
    std::deque<Position> changes;  // not polled yet, the oldest first
    bool pressed = false;          // in this frame
    bool released = false;

    void Set(bool nowHeld, int pressesKept, Position at = {});
    // Where the change that the poll takes happened; none when there is none to take.
    std::optional<Position> Poll();
  };

  struct Finger {
    int64_t source = 0;
    Touch touch;
    std::optional<Touch::Phase> pendingPhase;  // what it did in the frame in which it went down
    Position pendingPosition;

    bool HasEnded() const;
  };

  void FeedMouseButton(MouseButton button, bool down, Position position);
  void AddFinger(int64_t source, Position position);
  void UpdateFinger(int64_t source, Touch::Phase phase, Position position);
  static void Move(Finger& finger, Touch::Phase phase, Position position);
  const Latch& KeyLatch(Key key) const;
  const Latch& ButtonLatch(MouseButton button) const;

  std::array<Latch, kKeyCount> keys_{};
  std::array<Latch, 2> buttons_{};
  Position mouse_;
  Position polledMouse_;
  float wheel_ = 0;
  float polledWheel_ = 0;
  float frameSeconds_ = 0;
  std::vector<Finger> fingers_;
};

}  // namespace platform
