#pragma once

#include <atomic>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace fw {

// Carries work from other threads to the UI thread, which is the one that made the queue.
class UiTaskQueue {
 public:
  bool IsUiThread() const { return std::this_thread::get_id() == uiThread_; }

  // On the UI thread the task runs at once. Its error goes to a caller that waits, and is swallowed
  // otherwise.
  void Run(std::function<void()> method, bool wait);
  // Runs tasks until none is left, and returns how many succeeded.
  int Drain();

 private:
  struct MethodTask {
    std::function<void()> method;
    bool awaited = false;
    std::exception_ptr error;
    std::atomic<bool> finished = false;
  };

  std::shared_ptr<MethodTask> TakeNext();
  static bool Execute(MethodTask& task);

  const std::thread::id uiThread_ = std::this_thread::get_id();
  std::mutex mutex_;
  std::deque<std::shared_ptr<MethodTask>> tasks_;
};

}  // namespace fw
