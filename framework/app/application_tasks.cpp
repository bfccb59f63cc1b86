// The application's task queues and waits.
#include <algorithm>

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/app/ui_task_queue.h"
#include "framework/base/hooks.h"
#include "framework/base/jthread.h"
#include "framework/online/pelmo_base.h"
#include "framework/surface/surface_manager_base.h"
#include "platform/clock/clock.h"

namespace fw {
namespace {

constexpr int64_t kLayoutPeriodMillis = 50;

void AdjustSurfaceLayout() {
  const Canvas* canvas = Canvas::Find();
  if (canvas && canvas->GetSurfaceManager()) canvas->GetSurfaceManager()->AdjustSurfaceLayout();
}

}  // namespace

bool IApplication::CheckUiThread() const { return uiMethodTasks_->IsUiThread(); }

void IApplication::Dispatch(Task task, bool wait) { uiMethodTasks_->Run(std::move(task), wait); }

int IApplication::ExecuteUIMethods() { return uiMethodTasks_->Drain(); }

// True means the task has already run; false means it waits in the queue for ExecuteUpdateMethods.
bool IApplication::RunOnUpdate(Task task) {
  if (!update_) {
    updateMethodTasks_.push_back(std::move(task));
    return false;
  }
  task();
  return true;
}

int IApplication::ExecuteUpdateMethods() {
  int count = 0;
  for (; !updateMethodTasks_.empty(); ++count) {
    // Taken off the queue before it runs, so a task may queue another; the loop goes on until the
    // queue is empty and counts those too.
    const Task task = std::move(updateMethodTasks_.front());
    updateMethodTasks_.pop_front();
    task();
  }
  return count;
}

bool IApplication::Wait(const WaitMethod& condition, int64_t intervalMillis,
                        int64_t timeoutMillis) {
  const bool onUiThread = CheckUiThread();
  // Counts nested waits on the UI thread; the scope exit lowers it again even when the condition
  // throws.
  if (onUiThread) ++waitDepth_;
  ScopeExit done([&] {
    if (onUiThread) --waitDepth_;
  });

  const int64_t start = platform::NowMillis();
  while (!condition()) {
    // The condition is looked at first, so one that holds wins over an expired limit. A limit of 0
    // or less waits without end.
    if (timeoutMillis > 0 && platform::NowMillis() - start > timeoutMillis) return false;
    if (onUiThread) {
      // The UI thread is blocked here, so it runs its own queue; otherwise a condition that
      // depends on a queued task would never come true.
      ExecuteUIMethods();
      AdjustSurfaceLayout();
    }
    platform::Sleep(std::max<int64_t>(intervalMillis, 0));
  }
  return true;
}

void IApplication::Sleep(int64_t millis) {
  const bool onUiThread = Hooks::Get().CheckUiThread();
  // Sleeps in slices to keep the layout adjusted: 120 ms become 50, 50 and 20. Unlike Wait, it
  // runs no queued tasks.
  for (int64_t left = millis; left > 0; left -= kLayoutPeriodMillis) {
    if (onUiThread) Guarded("IApplication::Sleep", AdjustSurfaceLayout);
    platform::Sleep(std::min(left, kLayoutPeriodMillis));
  }
}

void IApplication::StopWorkers() {
  platform::StopWorkers([this] { ExecuteUIMethods(); });
}

// Sends the queued requests on a worker, then saves the shortened queue.
void IApplication::StartAsyncConnectThread() {
  PelmoBase& client = PelmoBase::GetInstance();
  if (!client.IsLogin() || client.GetAsyncConnectNum() <= 0) return;
  // The exchange lets one worker run at a time; a call during its run returns at once.
  if (asyncConnectRunning_.exchange(true)) return;
  JThread worker([this, &client] {
    {
      const std::unique_ptr<PelmoBase::ConnectObject> connection = client.ReadyConnection();
      PelmoBase::ExecuteAsyncConnects();
      asyncConnectRunning_ = false;
    }
    RunOnUiThread([&client] { client.Save(); });
  });
  worker.Start();
}

}  // namespace fw
