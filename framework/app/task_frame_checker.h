// Divides the frames of a task into consecutive phases: a handler that calls Check(30) and then
// Check(20) in each run gets true from the first during the task's frames 0 to 29 and from the
// second during frames 30 to 49, each time with Frame counted from the phase's start.
#pragma once

namespace fw {

class Task;

class TaskFrameChecker {
 public:
  explicit TaskFrameChecker(Task& task) : task_(&task) {}

  // The controller calls it before each run of the task.
  void Init(Task& task);
  // Whether the frame lies in the next phase of `length` frames (for 0: is its first frame).
  bool Check(int length);
  // Whether the frame lies in that phase or after it.
  bool End(int length);
  // Whether the frame is past every phase checked.
  bool IsFinished() const;

  operator int() const { return Frame; }

  int Frame = 0;   // within the phase checked last
  int Length = 0;  // of the phases checked so far

 private:
  int Advance(int length);

  Task* task_ = nullptr;  // the task that owns this checker
  int frame_ = 0;
};

}  // namespace fw
