/*
 * Hands methods to the UI thread through a locked queue. Run queues a task and, if asked, blocks
 * until Drain has executed it; the error then travels back in the task itself. The lock is not
 * held while a task runs, so a task may queue more, and the same Drain runs those as well.
 */
#include "framework/app/ui_task_queue.h"

#include <utility>

#include "framework/base/swallow.h"
#include "platform/clock/clock.h"

namespace fw {

void UiTaskQueue::Run(std::function<void()> method, bool wait) {
  if (IsUiThread()) {
    if (wait) {
      method();
    } else {
      Guarded("RunOnUiThread", method);
    }
    return;
  }

  // Shared because a caller that does not wait returns at once, leaving the queue to keep the task
  // alive.
  const auto task = std::make_shared<MethodTask>();
  task->method = std::move(method);
  task->awaited = wait;
  {
    const std::lock_guard lock(mutex_);
    tasks_.push_back(task);
  }
  if (!wait) return;

  platform::WakeWaiters();
  // The task may refer to this thread's stack, so nothing may end the wait early.
  platform::WaitUninterruptibly([&] { return task->finished.load(); });
  if (task->error) std::rethrow_exception(std::exchange(task->error, nullptr));
}

int UiTaskQueue::Drain() {
  int succeeded = 0;
  while (const auto task = TakeNext()) {
    if (Execute(*task)) ++succeeded;
    // Destroys the captures while the waiting caller is still blocked, since they may refer to its
    // stack. Setting finished comes last: from then on the caller may read error and return.
    task->method = nullptr;
    task->finished = true;
    platform::WakeWaiters();
  }
  return succeeded;
}

std::shared_ptr<UiTaskQueue::MethodTask> UiTaskQueue::TakeNext() {
  const std::lock_guard lock(mutex_);
  if (tasks_.empty()) return nullptr;
  std::shared_ptr<MethodTask> task = std::move(tasks_.front());
  tasks_.pop_front();
  return task;
}

bool UiTaskQueue::Execute(MethodTask& task) {
  if (!task.awaited) return Guarded("ExecuteUIMethods", task.method);
  try {
    task.method();
    return true;
  } catch (...) {
    task.error = std::current_exception();
    return false;
  }
}

}  // namespace fw
