/*
 * Runs a counter on its own thread, which adds the device time elapsed between steps to the time
 * it was given; readers get its value, or the device's clock when there is no counter. The thread
 * keeps the counter alive and `counter` only observes it, under `mutex`; the counter's own mutex
 * keeps a step and a new time from mixing. A second worker asks the server through the hooks, and
 * only while a counter exists.
 */
#include "framework/base/clock_time.h"

#include <mutex>

#include "framework/base/hooks.h"
#include "framework/base/jsystem.h"
#include "framework/base/jthread.h"
#include "framework/base/log.h"

namespace fw::ClockTime {
namespace {

constexpr int64_t kLongestStep = 1000;
constexpr FixedArray kRetrySeconds{5, 15, 30, 60};

class ClockTimeCounter {
 public:
  int64_t Now() const { return now_; }
  void Stop() { stop_ = true; }

  void SetTime(int64_t time, int precision) {
    const std::scoped_lock lock(mutex_);
    now_ = time;
    lastUpdateTime_ = JSystem::CurrentTimeMillis();
    // At least one millisecond, so that Run pauses between steps.
    precision_ = std::max(precision, 1);
  }

  void Run() {
    while (!stop_) {
      Step();
      JThread::Sleep(precision_);
    }
  }

 private:
  void Step() {
    const std::scoped_lock lock(mutex_);
    const int64_t current = JSystem::CurrentTimeMillis();
    // If the device's clock is set back an hour, this adds 0; if it is set forward an hour, this
    // adds 1000.
    now_ += std::clamp<int64_t>(current - lastUpdateTime_, 0, kLongestStep);
    // Taken after a jump too, so that the jump counts in one step only.
    lastUpdateTime_ = current;
  }

  std::mutex mutex_;
  std::atomic<int64_t> now_ = 0;
  int64_t lastUpdateTime_ = 0;
  std::atomic<int> precision_ = 1;
  std::atomic<bool> stop_ = false;
};

std::mutex mutex;
std::weak_ptr<ClockTimeCounter> counter;  // Its thread owns it.
JThread serverWorker;

std::shared_ptr<ClockTimeCounter> Counter() {
  const std::scoped_lock lock(mutex);
  return counter.lock();
}

// Whether the matter is settled: the server has answered, or has no such service. A failure to
// register the request is no failed attempt: it ends the worker.
bool AskServer() {
  const Hooks& hooks = Hooks::Get();
  hooks.ReadyConnection();
  const ScopeExit release(hooks.ReleaseConnection);
  try {
    Hooks::Get().ConnectTime();
    return true;
  } catch (const std::exception& error) {
    const String message = error.what();
    if (!message.Contains("404")) return false;
    Log::Info("time.php : " + message);
    return true;
  }
}

void AskServerUntilSettled() {
  for (int failures = 0; !AskServer(); ++failures) {
    // Waits 5, 15 and 30 seconds after the first three failures, then 60 after each further one.
    JThread::Sleep(kRetrySeconds[std::min(failures, kRetrySeconds.Length() - 1)] * 1000);
  }
}

}  // namespace

void SetTime(int64_t time, int precision) {
  const std::scoped_lock lock(mutex);
  if (const auto running = counter.lock()) {
    running->SetTime(time, precision);
    return;
  }
  const auto fresh = std::make_shared<ClockTimeCounter>();
  // Set before the thread starts: with `lastUpdateTime_` still 0, the first step would add a full
  // 1000 ms.
  fresh->SetTime(time, precision);
  counter = fresh;
  JThread([fresh] { fresh->Run(); }).Start();
}

int64_t GetTime() {
  const auto running = Counter();
  return running ? running->Now() : JSystem::CurrentTimeMillis();
}

void Destroy() {
  const std::scoped_lock lock(mutex);
  // Clearing the pointer takes effect at once, even while the old thread still sleeps: GetTime
  // falls back, and a new SetTime starts a fresh counter.
  if (const auto running = std::exchange(counter, {}).lock()) running->Stop();
}

void UpdateServerTime() {
  if (serverWorker.IsAlive() || !Counter()) return;
  serverWorker = JThread(AskServerUntilSettled);
  serverWorker.Start();
}

}  // namespace fw::ClockTime
