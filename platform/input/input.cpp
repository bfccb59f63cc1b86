/*
 * Turns a stream of events into a state that holds still while a frame reads it. Feed records the
 * changes of keys and buttons in latches, and those of fingers in the touches themselves; Poll
 * then moves at most one change of each latch into the polled state and samples the mouse and
 * wheel. BeginFrame clears the flags of the last frame and ages the touches, so it has to run
 * before a frame's events and poll, or it would wipe what they reported.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

// Between two polls: a key press, as a frame shows one, and a mouse button's double click.
constexpr int kPressesKeptOfAKey = 1;
constexpr int kPressesKeptOfAButton = 2;

// An empty phase is no end, so a finger with nothing pending can be passed as it is.
bool IsEnd(std::optional<Touch::Phase> phase) {
  return phase == Touch::Phase::Ended || phase == Touch::Phase::Canceled;
}

}  // namespace

Input& Input::GetInstance() {
  static Input input;
  return input;
}

// The oldest press goes with its release, so that the changes kept still lead to the state now.
void Input::Latch::Set(bool nowHeld, int pressesKept, Position at) {
  // Hearing the same state twice adds nothing, so the changes strictly alternate between press and
  // release.
  if (held == nowHeld) return;
  held = nowHeld;
  changes.push_back(at);
  const size_t mostChanges = 2 * static_cast<size_t>(pressesKept);
  // Dropping two at a time keeps the alternation in step with `down`. With one press kept, press,
  // release, press is three changes; the first two go and the last press remains.
  while (changes.size() > mostChanges) {
    changes.pop_front();
    changes.pop_front();
  }
}

std::optional<Position> Input::Latch::Poll() {
  if (changes.empty()) return std::nullopt;
  const Position at = changes.front();
  changes.pop_front();
  // No direction is stored with a change: as they alternate, each one simply flips the polled
  // state.
  down = !down;
  (down ? pressed : released) = true;
  return at;
}

bool Input::Finger::HasEnded() const { return IsEnd(touch.phase); }

void Input::BeginFrame(float elapsedSeconds) {
  frameSeconds_ = elapsedSeconds;
  for (Latch& key : keys_) key.pressed = key.released = false;
  for (Latch& button : buttons_) button.pressed = button.released = false;

  // A finger that ended stays for the rest of its frame so that the game can see it, and leaves
  // only here.
  std::erase_if(fingers_, [](const Finger& finger) { return finger.HasEnded(); });
  for (Finger& finger : fingers_) {
    finger.touch.phase = Touch::Phase::Stationary;
    finger.touch.delta = {};
    finger.touch.deltaTime = elapsedSeconds;
    // What was held back in the finger's first frame is applied after the delta was zeroed, so it
    // counts as this frame's movement: down at x 100 and pending at 130 gives a delta of 30.
    if (const auto phase = std::exchange(finger.pendingPhase, std::nullopt)) {
      Move(finger, *phase, finger.pendingPosition);
    }
  }
}

void Input::Feed(const Event& event, int screenHeight) {
  // Events count y from the top and the state from the bottom: at a height of 720, y 20 becomes
  // 700.
  const Position position{event.x, static_cast<float>(screenHeight) - event.y};
  switch (event.type) {
    case Event::Type::KeyDown:
    case Event::Type::KeyUp:
      if (event.key == Key::None || event.repeat) break;
      keys_.at(static_cast<size_t>(event.key))
          .Set(event.type == Event::Type::KeyDown, kPressesKeptOfAKey);
      break;
    case Event::Type::MouseMove:
      mouse_ = position;
      break;
    case Event::Type::MouseDown:
    case Event::Type::MouseUp:
      FeedMouseButton(event.button, event.type == Event::Type::MouseDown, position);
      break;
    case Event::Type::Wheel:
      // Notches add up until the next poll, so two of them read as 0.2.
      wheel_ += event.notches * kWheelAxisPerNotch;
      break;
    case Event::Type::FingerDown:
      AddFinger(event.finger, position);
      break;
    case Event::Type::FingerMove:
      UpdateFinger(event.finger, Touch::Phase::Moved, position);
      break;
    case Event::Type::FingerUp:
      UpdateFinger(event.finger, Touch::Phase::Ended, position);
      break;
    case Event::Type::FingerCancel:
      UpdateFinger(event.finger, Touch::Phase::Canceled, position);
      break;
    // Text and window events change nothing in this state.
    default:
      break;
  }
}

void Input::FeedMouseButton(MouseButton button, bool down, Position position) {
  mouse_ = position;
  buttons_[static_cast<size_t>(button)].Set(down, kPressesKeptOfAButton, position);
}

// Takes the lowest free id: beside fingers 0 and 2 the new one becomes 1. A finger that has ended
// keeps its id until BeginFrame removes it.
void Input::AddFinger(int64_t source, Position position) {
  int id = 0;
  const auto hasId = [&id](const Finger& finger) { return finger.touch.fingerId == id; };
  while (std::ranges::any_of(fingers_, hasId)) ++id;

  Finger& finger = fingers_.emplace_back();
  finger.source = source;
  finger.touch = {id, Touch::Phase::Began, position, {}, frameSeconds_};
}

void Input::UpdateFinger(int64_t source, Touch::Phase phase, Position position) {
  for (Finger& finger : fingers_) {
    // The device may use a source number again while the finger that had it is still listed, so
    // one that is leaving takes no more updates.
    const bool isLeaving = finger.HasEnded() || IsEnd(finger.pendingPhase);
    if (finger.source != source || isLeaving) continue;
    // Began must stay visible for its whole frame, so later changes wait. Only the latest is kept:
    // a move and then a lift leave just the lift, with its position.
    if (finger.touch.phase == Touch::Phase::Began) {
      finger.pendingPhase = phase;
      finger.pendingPosition = position;
    } else {
      Move(finger, phase, position);
    }
  }
}

void Input::Move(Finger& finger, Touch::Phase phase, Position position) {
  Touch& touch = finger.touch;
  touch.phase = phase;
  // The delta adds up over several moves in a frame: from 10 to 15 and then to 12 makes 2.
  touch.delta.x += position.x - touch.position.x;
  touch.delta.y += position.y - touch.position.y;
  touch.position = position;
}

// Fresh latches report no release, and a key let go later is ignored because it no longer counts
// as held. Fingers show as Canceled until the next BeginFrame drops them.
void Input::ReleaseAll() {
  keys_ = {};
  buttons_ = {};
  wheel_ = 0;
  for (Finger& finger : fingers_) {
    finger.touch.phase = Touch::Phase::Canceled;
    finger.pendingPhase.reset();
  }
}

void Input::Poll() {
  for (Latch& key : keys_) key.Poll();
  buttons_[static_cast<size_t>(MouseButton::Right)].Poll();

  // A click counts where it happened, however far the mouse has moved since.
  const std::optional<Position> clicked = buttons_[static_cast<size_t>(MouseButton::Left)].Poll();
  // A release counts as well as a press: whichever change of the left button this poll took sets
  // the position.
  polledMouse_ = clicked.value_or(mouse_);
  polledWheel_ = std::exchange(wheel_, 0.0f);
}

const Input::Latch& Input::KeyLatch(Key key) const { return keys_.at(static_cast<size_t>(key)); }

const Input::Latch& Input::ButtonLatch(MouseButton button) const {
  return buttons_[static_cast<size_t>(button)];
}

bool Input::IsKeyDown(Key key) const { return KeyLatch(key).down; }

bool Input::IsShiftDown() const { return IsKeyDown(Key::LeftShift) || IsKeyDown(Key::RightShift); }

bool Input::WasKeyPressed(Key key) const { return KeyLatch(key).pressed; }

bool Input::IsMouseDown(MouseButton button) const { return ButtonLatch(button).down; }

bool Input::WasMousePressed(MouseButton button) const { return ButtonLatch(button).pressed; }

bool Input::WasMouseReleased(MouseButton button) const { return ButtonLatch(button).released; }

std::vector<Touch> Input::Touches() const {
  std::vector<Touch> touches;
  for (const Finger& finger : fingers_) touches.push_back(finger.touch);
  return touches;
}

bool Input::HasTouch(Touch::Phase phase) const {
  return std::ranges::any_of(fingers_, [&](const Finger& it) { return it.touch.phase == phase; });
}

bool Input::TouchesChanged() const {
  return std::ranges::any_of(
      fingers_, [](const Finger& it) { return it.touch.phase != Touch::Phase::Stationary; });
}

}  // namespace platform
