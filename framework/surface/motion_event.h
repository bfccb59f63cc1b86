#pragma once

#include <vector>

namespace fw {

// A raw pointer event, made by the canvas from fingers or the mouse.
class MotionEvent {
 public:
  static constexpr int ACTION_DOWN = 0;
  static constexpr int ACTION_UP = 1;
  static constexpr int ACTION_MOVE = 2;
  static constexpr int ACTION_CANCEL = 3;
  static constexpr int ACTION_OUTSIDE = 4;
  // For further fingers. The bits above the low byte tell which.
  static constexpr int ACTION_POINTER_DOWN = 5;
  static constexpr int ACTION_POINTER_UP = 6;
  static constexpr int ACTION_POINTER_1_DOWN = 0x005;
  static constexpr int ACTION_POINTER_2_DOWN = 0x105;
  static constexpr int ACTION_POINTER_3_DOWN = 0x205;
  static constexpr int ACTION_POINTER_1_UP = 0x006;
  static constexpr int ACTION_POINTER_2_UP = 0x106;
  static constexpr int ACTION_POINTER_3_UP = 0x206;

  struct Pointer {
    int id = 0;
    float x = 0;  // screen pixels from the top left
    float y = 0;
    float deltaX = 0;
    float deltaY = 0;     // grows upwards
    float deltaTime = 0;  // seconds
  };

  MotionEvent(int action, std::vector<Pointer> pointers, bool isMousePointer)
      : action_(action), pointers_(std::move(pointers)), isMousePointer_(isMousePointer) {}

  int GetAction() const { return action_; }
  bool IsMousePointer() const { return isMousePointer_; }
  int GetPointerCount() const { return static_cast<int>(pointers_.size()); }
  int GetPointerId(int index) const { return pointers_.at(index).id; }
  float GetX(int index = 0) const { return pointers_.at(index).x; }
  float GetY(int index = 0) const { return pointers_.at(index).y; }
  float GetDeltaX(int index = 0) const { return pointers_.at(index).deltaX; }
  float GetDeltaY(int index = 0) const { return pointers_.at(index).deltaY; }
  float GetDeltaTime(int index = 0) const { return pointers_.at(index).deltaTime; }

 private:
  int action_ = ACTION_DOWN;
  std::vector<Pointer> pointers_;
  bool isMousePointer_ = false;
};

// What a surface keeps of a motion event: its first pointer, with the touch offset added to y, and
// every pointer as the event had it.
struct MotionEventRecord {
  static constexpr int kEmpty = -1;

  // Copies the event; `touchOffset` goes into `y` only, the pointers keep their raw places.
  static MotionEventRecord Of(const MotionEvent& event, float touchOffset);

  int action = kEmpty;
  float x = 0;
  float y = 0;
  float deltaX = 0;
  float deltaY = 0;
  float deltaTime = 0;
  bool isMousePointer = false;
  std::vector<MotionEvent::Pointer> pointers;

  bool IsEmpty() const { return action == kEmpty; }
  void Clear() { action = kEmpty; }

  int GetPointerCount() const { return static_cast<int>(pointers.size()); }
  int GetPointerId(int index) const { return pointers.at(index).id; }
  float GetX(int index) const { return pointers.at(index).x; }
  float GetY(int index) const { return pointers.at(index).y; }
  float GetDeltaX(int index) const { return pointers.at(index).deltaX; }
  float GetDeltaY(int index) const { return pointers.at(index).deltaY; }
  float GetDeltaTime(int index) const { return pointers.at(index).deltaTime; }
};

inline MotionEventRecord MotionEventRecord::Of(const MotionEvent& event, float touchOffset) {
  MotionEventRecord record{.action = event.GetAction(),
                           .x = event.GetX(),
                           .y = event.GetY() + touchOffset,
                           .deltaX = event.GetDeltaX(),
                           .deltaY = event.GetDeltaY(),
                           .deltaTime = event.GetDeltaTime(),
                           .isMousePointer = event.IsMousePointer()};
  for (int i = 0; i < event.GetPointerCount(); ++i) {
    record.pointers.push_back({.id = event.GetPointerId(i),
                               .x = event.GetX(i),
                               .y = event.GetY(i),
                               .deltaX = event.GetDeltaX(i),
                               .deltaY = event.GetDeltaY(i),
                               .deltaTime = event.GetDeltaTime(i)});
  }
  return record;
}

}  // namespace fw
