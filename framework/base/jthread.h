// A handle on a thread. Copies stand for the same thread, and dropping them all leaves it running.
// An error that leaves a thread's body is swallowed. Locks that are held across a sleep or a wait
// are platform::Monitor.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/clock/clock.h"

namespace fw {

using ThreadInterruptedException = platform::Interrupted;

class JRunnable {
 public:
  virtual ~JRunnable() = default;
  virtual void Run() = 0;
};

class JThread {
 public:
  enum : int { NORM_PRIORITY, MAX_PRIORITY, MIN_PRIORITY };

  // Stands for no thread, and tests false.
  JThread() = default;
  explicit JThread(std::function<void()> body);
  explicit JThread(JRunnable& target);  // Which must outlive the thread.

  void Start();  // Throws InvalidOperationException the second time.
  bool IsAlive() const;

  // Waits for the end. On the UI thread it runs the tasks that workers hand over meanwhile.
  void Join() const;

  // The thread's present or next sleep or wait throws ThreadInterruptedException.
  void Interrupt();

  // Only recorded: a desktop lets no ordinary program raise a thread's priority.
  int GetPriority() const { return priority_; }
  void SetPriority(int priority) { priority_ = priority; }

  static void Sleep(int64_t millis);  // -1 is for ever.
  static void Yield() { Sleep(0); }
  static JThread CurrentThread();
  static bool IsCurrentThread(const JThread& thread);

  explicit operator bool() const { return state_ != nullptr; }
  bool operator==(const JThread& other) const { return state_ == other.state_; }
  bool Equals(const JThread& other) const { return *this == other; }

 private:
  struct State;

  static std::shared_ptr<State>& CurrentState();

  std::shared_ptr<State> state_;
  int priority_ = NORM_PRIORITY;
};

}  // namespace fw
