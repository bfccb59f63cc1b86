/*
 * Splits a task's frames into consecutive stretches; Init must come before each run's checks,
 * which must be made in order.
 */
#include "framework/app/task_frame_checker.h"

#include "framework/app/task.h"

namespace fw {

void TaskFrameChecker::Init(Task& task) {
  task_ = &task;
  frame_ = task.Frame;
  Length = 0;
}

int TaskFrameChecker::Advance(int length) {
  // At task frame 7, Check(5) sees 7 and fails, then Check(3) sees 2 and holds; Length is now 8.
  const int frame = frame_;
  Frame = frame;
  frame_ = frame - length;
  Length += length;
  return frame;
}

bool TaskFrameChecker::Check(int length) {
  const int frame = Advance(length);
  if (length == 0) return frame == 0;
  return frame >= 0 && frame < length;
}

bool TaskFrameChecker::End(int length) {
  const int frame = Advance(length);
  if (length == 0) return frame == 0;
  return frame >= 0;
}

bool TaskFrameChecker::IsFinished() const { return task_->Frame >= Length; }

}  // namespace fw
