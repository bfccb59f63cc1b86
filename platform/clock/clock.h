// Time, waiting, worker threads and seeds. Everything that depends on "when" goes through here, so
// that a test can put a SteppedClock in place of the real one and replay a run exactly.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>

namespace platform {

// Milliseconds since 1970-01-01 00:00 UTC. It jumps when the user sets the system's clock.
int64_t NowMillis();

// The same clock as NowMillis, in microseconds.
int64_t NowMicros();

// Nanoseconds from an arbitrary start. It never jumps.
int64_t MonotonicNanos();

// The machine's own monotonic clock, which the stepped clock does not replace: what another
// process does, such as a server's reply, takes this time.
int64_t MachineMonotonicNanos();

// A seed for a generator that has been given none: each call answers another.
int64_t NextSeed();

// Makes the answers of NextSeed from now on a function of `seed` alone.
void SetGlobalSeed(uint64_t seed);

// Thrown from a sleep or wait of a worker that has been interrupted.
struct Interrupted : std::runtime_error {
  Interrupted() : std::runtime_error("Thread was interrupted from a waiting state.") {}
};

// Unwinds a worker during StopWorkers. It is no std::exception, so that it passes retry loops.
struct WorkerStopped {};

using Condition = std::function<bool()>;
inline constexpr int64_t kForever = -1;

void Sleep(int64_t millis);

// A pause between two looks at something outside the process, such as a reply from a server.
// Under the real clock it is a Sleep. Under the stepped clock it is a Sleep that also takes that
// much real time, so that while a test's game waits for a server, its time runs no faster than
// the server's: a reply that takes real time cannot look like a time-out.
void PauseForOutside(int64_t millis);

// Blocks until `condition` holds (true) or the time is up (false). The condition is polled on the
// calling thread, about once a millisecond and on WakeWaiters.
bool WaitUntil(const Condition& condition, int64_t timeoutMillis = kForever);

// A wait that no interruption ends: for a worker whose stack another thread is using.
void WaitUninterruptibly(const Condition& condition);

// Has all waiting threads look at their conditions now. It only saves them time.
void WakeWaiters();

// A handle on a background thread. Dropping the handle leaves the thread running.
class Worker {
 public:
  struct State;

  Worker() = default;

  // `body` must let no exception escape but those of this header.
  static Worker Start(std::function<void()> body);

  // The calling thread's handle; an empty one on a thread that Start did not make.
  static Worker Current();

  bool IsRunning() const;

  // Makes the present or next sleep or wait of the thread throw Interrupted.
  void Interrupt() const;

  explicit operator bool() const { return state_ != nullptr; }
  bool operator==(const Worker&) const = default;

 private:
  explicit Worker(std::shared_ptr<State> state) : state_(std::move(state)) {}

  std::shared_ptr<State> state_;
};

// Under the stepped clock, lets the workers run until each has finished or is blocked. The frame
// loop calls it at the end of each frame. Does nothing under the real clock, or on a worker.
void SettleWorkers();

// Unwinds every worker at its next sleep or wait and returns when all have ended. `pump` is called
// meanwhile, to serve workers that wait for the calling thread.
void StopWorkers(const std::function<void()>& pump = {});

// A recursive lock that may be held across a sleep or a wait, which a std::mutex must not be: the
// stepped clock cannot see a thread that is blocked on one of those.
class Monitor {
 public:
  void lock();
  bool try_lock();
  void unlock();

 private:
  std::atomic<std::thread::id> owner_{};
  int depth_ = 0;
};

// While one of these lives, time stands still unless the UI thread sleeps, waits or calls Advance,
// and threads take turns: workers run one at a time, in the order of their start, and only inside
// those calls and SettleWorkers. Every sleep lasts at least a millisecond.
class SteppedClock {
 public:
  static constexpr int64_t kDefaultStartMillis = 1'700'000'000'000;

  explicit SteppedClock(uint64_t seed = 1, int64_t startMillis = kDefaultStartMillis);
  ~SteppedClock();  // Stops the remaining workers.
  SteppedClock(const SteppedClock&) = delete;
  SteppedClock& operator=(const SteppedClock&) = delete;

  // Lets time pass, waking each sleeping worker at its moment.
  void Advance(int64_t millis);

  // Sets the wall clock as a user would: no time passes.
  void SetNow(int64_t millis);
};

bool IsClockStepped();

}  // namespace platform
