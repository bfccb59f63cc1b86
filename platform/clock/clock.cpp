/*
 * Supplies time, sleeping, waiting and worker threads, either in real time or under a stepped
 * clock that moves only when told to. Sleeps and waits all run through Block, which looks at its
 * condition, then at interruption and the deadline, and pauses between looks. Under the stepped
 * clock workers run one at a time: the thread that drives the clock hands out turns, and a worker
 * gives its turn back when it pauses or ends. One mutex guards the worker list and the handing
 * over of turns; the flags and clock values are atomic.
 */
#include "platform/clock/clock.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {
namespace {

constexpr int64_t kNanosPerMilli = 1'000'000;
constexpr int64_t kNanosPerMicro = 1'000;
constexpr int64_t kMicrosPerMilli = 1'000;
constexpr int64_t kNever = std::numeric_limits<int64_t>::max();
constexpr int64_t kPollNanos = kNanosPerMilli;
// Keeps the nap short enough to add to the present time without overflow when the deadline is
// kNever. Block loops, so waking early does no harm.
constexpr int64_t kLongestNapNanos = 60'000 * kNanosPerMilli;

}  // namespace

struct Worker::State : std::enable_shared_from_this<State> {
  std::atomic<bool> running = true;
  std::atomic<bool> interrupted = false;
  std::atomic<bool> stopping = false;

  // For taking turns under the stepped clock.
  bool stepped = false;
  // Set by the thread that hands out turns and cleared by the worker, both under the shared mutex.
  bool hasTurn = false;
  bool polls = true;        // Wants every turn, to look at a condition (or to begin).
  bool progressed = true;   // Did more in its last turn than find that it must wait on.
  int64_t wakeAt = kNever;  // Monotonic nanoseconds.
  std::condition_variable turnChanged;
};

namespace {

using WorkerList = std::vector<std::shared_ptr<Worker::State>>;

int64_t RealNowMicros() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::microseconds>(now).count();
}

int64_t RealNowMillis() { return RealNowMicros() / kMicrosPerMilli; }

struct Shared {
  std::mutex mutex;
  WorkerList workers;
  std::condition_variable woken;
  std::atomic<uint64_t> wakeCount = 0;
  std::atomic<uint64_t> seedState = static_cast<uint64_t>(RealNowMillis());

  std::atomic<bool> stepped = false;
  std::atomic<int64_t> steppedNanos = 0;
  std::atomic<int64_t> steppedWallOffsetMillis = 0;
};

// Never destroyed: a worker may still be ending while the process does.
Shared& TheShared() {
  static Shared& shared = *new Shared;
  return shared;
}

// Null on a thread that Worker::Start did not create.
thread_local Worker::State* currentWorker = nullptr;

// A copy, so that callers can go through it without the mutex while workers end and erase
// themselves; the shared pointers keep their states alive.
WorkerList LiveWorkers() {
  std::lock_guard lock(TheShared().mutex);
  return TheShared().workers;
}

// A negative time means no deadline, and so does one too long to fit in nanoseconds.
int64_t DeadlineAfter(int64_t millis) {
  const int64_t now = MonotonicNanos();
  if (millis < 0 || millis > (kNever - now) / kNanosPerMilli) return kNever;
  return now + millis * kNanosPerMilli;
}

void ThrowIfInterrupted() {
  // A wait inside a destructor must not throw while the worker is already unwinding.
  if (currentWorker == nullptr || std::uncaught_exceptions() > 0) return;
  // The stop flag stays set, so each later interruptible wait throws again, while an interruption
  // is used up by the one wait that reports it.
  if (currentWorker->stopping) throw WorkerStopped();
  if (currentWorker->interrupted.exchange(false)) throw Interrupted();
}

// ---- Taking turns under the stepped clock ----

void AwaitTurn(Worker::State& worker, std::unique_lock<std::mutex>& lock) {
  worker.turnChanged.wait(lock, [&] { return worker.hasTurn; });
}

void EndTurn(Worker::State& worker) {
  worker.hasTurn = false;
  worker.turnChanged.notify_all();
}

// A worker started in real time takes no turns, even if the clock is stepped later.
bool WantsTurn(const Worker::State& worker) {
  if (!worker.running || !worker.stepped) return false;
  return worker.polls || worker.interrupted || worker.stopping || worker.wakeAt <= MonotonicNanos();
}

// Gives each worker that can use one a turn. Returns whether any of them got on.
bool RunOneRound() {
  bool progressed = false;
  for (const auto& worker : LiveWorkers()) {
    std::unique_lock lock(TheShared().mutex);
    if (!WantsTurn(*worker)) continue;
    worker->hasTurn = true;
    worker->turnChanged.notify_all();
    // Waiting releases the mutex, which the worker needs to take its turn and to hand it back.
    worker->turnChanged.wait(lock, [&] { return !worker->hasTurn; });
    progressed |= std::exchange(worker->progressed, false);
  }
  return progressed;
}

int64_t EarliestWake() {
  std::lock_guard lock(TheShared().mutex);
  int64_t earliest = kNever;
  for (const auto& worker : TheShared().workers) earliest = std::min(earliest, worker->wakeAt);
  return earliest;
}

// Stops at each wake time on the way, so that sleepers see the time they asked for. With a target
// of 10 ms and a worker that keeps sleeping 4 ms, the clock goes to 4, 8 and then 10.
void AdvanceTo(int64_t targetNanos) {
  SettleWorkers();
  while (MonotonicNanos() < targetNanos) {
    TheShared().steppedNanos = std::min(targetNanos, EarliestWake());
    SettleWorkers();
  }
}

// ---- Pausing between two looks at a condition ----

void PauseSteppedWorker(bool polls, int64_t deadline) {
  // The wake conditions must be in place before the turn ends, because the next round decides by
  // them whether this worker runs.
  std::unique_lock lock(TheShared().mutex);
  currentWorker->polls = polls;
  currentWorker->wakeAt = deadline;
  EndTurn(*currentWorker);
  AwaitTurn(*currentWorker, lock);
}

// While a condition is awaited, time moves on by a millisecond only after a round in which no
// worker got on, so work that is possible now is finished at the present time.
void PauseSteppedUiThread(bool polls, int64_t deadline) {
  if (!polls) {
    AdvanceTo(deadline);
  } else if (!RunOneRound()) {
    TheShared().steppedNanos += kPollNanos;
  }
}

// A wake that comes after the count was read but before the nap makes the predicate true at once,
// so it is not lost. A condition is still polled every millisecond, since it may change without a
// wake.
void PauseInRealTime(bool polls, int64_t deadline, uint64_t seenWakeCount) {
  Shared& shared = TheShared();
  const int64_t nap = std::min(deadline - MonotonicNanos(), polls ? kPollNanos : kLongestNapNanos);
  std::unique_lock lock(shared.mutex);
  shared.woken.wait_for(lock, std::chrono::nanoseconds(nap),
                        [&] { return shared.wakeCount != seenWakeCount; });
}

// Without a condition this is a sleep.
bool Block(const Condition& condition, int64_t deadline, bool interruptible) {
  const bool polls = static_cast<bool>(condition);
  bool wasBlocked = false;
  // Runs on return and on a throw alike. A wait that never had to pause leaves the mark alone.
  struct NoteProgress {
    const bool& wasBlocked;
    ~NoteProgress() {
      if (wasBlocked && currentWorker != nullptr) currentWorker->progressed = true;
    }
  } noteProgress{wasBlocked};

  while (true) {
    const uint64_t seenWakeCount = TheShared().wakeCount;
    // Comes first, so a timeout of 0 still gets one look, and a condition that holds wins over a
    // pending interruption.
    if (polls && condition()) return true;
    if (interruptible) ThrowIfInterrupted();
    if (MonotonicNanos() >= deadline) return false;

    wasBlocked = true;
    if (!IsClockStepped()) {
      PauseInRealTime(polls, deadline, seenWakeCount);
    } else if (currentWorker != nullptr) {
      PauseSteppedWorker(polls, deadline);
    } else {
      PauseSteppedUiThread(polls, deadline);
    }
  }
}

void RunWorker(const std::shared_ptr<Worker::State>& state, std::function<void()> body) {
  Shared& shared = TheShared();
  currentWorker = state.get();
  if (state->stepped) {
    std::unique_lock lock(shared.mutex);
    AwaitTurn(*state, lock);
  }
  try {
    body();
  } catch (const WorkerStopped&) {
  } catch (const Interrupted&) {
  }
  body = nullptr;  // What it captured must be gone before anyone sees the worker as ended.
  {
    std::lock_guard lock(shared.mutex);
    state->running = false;
    state->progressed = true;
    std::erase(shared.workers, state);
    // Lets RunOneRound go on, which would otherwise wait forever for this turn to come back.
    EndTurn(*state);
  }
  // Outside the block above, because it locks the same mutex, which is not recursive.
  WakeWaiters();
}

}  // namespace

bool IsClockStepped() { return TheShared().stepped; }

int64_t NowMillis() {
  if (!IsClockStepped()) return RealNowMillis();
  return TheShared().steppedWallOffsetMillis + MonotonicNanos() / kNanosPerMilli;
}

int64_t NowMicros() {
  if (!IsClockStepped()) return RealNowMicros();
  return TheShared().steppedWallOffsetMillis * kMicrosPerMilli + MonotonicNanos() / kNanosPerMicro;
}

int64_t MonotonicNanos() {
  if (IsClockStepped()) return TheShared().steppedNanos;
  return MachineMonotonicNanos();
}

int64_t MachineMonotonicNanos() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
}

// SplitMix64, so that neighbouring seeds give unrelated generators.
int64_t NextSeed() {
  constexpr uint64_t kStep = 0x9E3779B97F4A7C15;
  // The atomic addition gives each caller its own state, even when threads ask at once.
  uint64_t mixed = TheShared().seedState += kStep;
  mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
  return static_cast<int64_t>(mixed ^ (mixed >> 31));
}

void SetGlobalSeed(uint64_t seed) { TheShared().seedState = seed; }

void Sleep(int64_t millis) {
  // A loop that only yields must still let stepped time pass.
  if (millis == 0 && IsClockStepped()) millis = 1;
  if (millis == 0) std::this_thread::yield();
  Block(nullptr, DeadlineAfter(millis), true);
}

// Under the stepped clock this spends real time as well as stepped time, as whatever runs outside
// the clock needs real time to get on.
void PauseForOutside(int64_t millis) {
  if (IsClockStepped()) {
    ThrowIfInterrupted();
    std::this_thread::sleep_for(std::chrono::milliseconds(millis));
  }
  Sleep(millis);
}

bool WaitUntil(const Condition& condition, int64_t timeoutMillis) {
  return Block(condition, DeadlineAfter(timeoutMillis), true);
}

void WaitUninterruptibly(const Condition& condition) { Block(condition, kNever, false); }

void WakeWaiters() {
  Shared& shared = TheShared();
  std::lock_guard lock(shared.mutex);
  ++shared.wakeCount;
  shared.woken.notify_all();
}

Worker Worker::Start(std::function<void()> body) {
  auto state = std::make_shared<State>();
  state->stepped = IsClockStepped();
  // Held until the worker is listed: a body that ends at once needs this mutex to erase itself, so
  // it cannot do so too early.
  std::lock_guard lock(TheShared().mutex);
  std::thread(RunWorker, state, std::move(body)).detach();
  TheShared().workers.push_back(state);
  return Worker(std::move(state));
}

Worker Worker::Current() {
  return currentWorker != nullptr ? Worker(currentWorker->shared_from_this()) : Worker();
}

bool Worker::IsRunning() const { return state_ != nullptr && state_->running; }

void Worker::Interrupt() const {
  if (state_ == nullptr) return;
  state_->interrupted = true;
  WakeWaiters();
}

void SettleWorkers() {
  // A worker must not hand out turns, since it would wait for its own to end.
  if (!IsClockStepped() || currentWorker != nullptr) return;
  while (RunOneRound()) {
  }
}

void StopWorkers(const std::function<void()>& pump) {
  // The condition does the work: each look marks the workers not yet told to stop, including ones
  // started meanwhile, and leaves out the calling worker.
  WaitUninterruptibly([&] {
    bool allEnded = true;
    for (const auto& worker : LiveWorkers()) {
      if (worker.get() == currentWorker) continue;
      allEnded = false;
      if (!worker->stopping.exchange(true)) WakeWaiters();
    }
    if (!allEnded && pump) pump();
    return allEnded;
  });
}

void Monitor::lock() {
  // Waiting through Block gives up the turn under the stepped clock, so that the holder can run
  // and release the monitor.
  if (!try_lock()) WaitUninterruptibly([this] { return try_lock(); });
}

bool Monitor::try_lock() {
  const std::thread::id self = std::this_thread::get_id();
  std::thread::id holder;
  // A failed exchange puts the present owner in holder. If that is this thread, it only goes one
  // level deeper and needs one more unlock.
  if (!owner_.compare_exchange_strong(holder, self) && holder != self) return false;
  ++depth_;
  return true;
}

void Monitor::unlock() {
  if (--depth_ == 0) owner_ = std::thread::id();
}

SteppedClock::SteppedClock(uint64_t seed, int64_t startMillis) {
  if (IsClockStepped()) throw std::logic_error("The clock is stepped already.");
  // Comes before the switch, as workers of the real clock would get no turns after it.
  StopWorkers();
  TheShared().steppedNanos = 0;
  TheShared().stepped = true;
  SetNow(startMillis);
  SetGlobalSeed(seed);
}

SteppedClock::~SteppedClock() {
  // Must run while the clock is still stepped: paused workers need turns to notice the stop and
  // end.
  StopWorkers();
  TheShared().stepped = false;
}

void SteppedClock::Advance(int64_t millis) {
  // A negative time would mean no deadline to DeadlineAfter, so it counts as 0, which still
  // settles the workers.
  AdvanceTo(DeadlineAfter(std::max<int64_t>(millis, 0)));
}

void SteppedClock::SetNow(int64_t millis) {
  // Shifts only the wall clock, so deadlines stay put. At 5,000 stepped ms, setting 12,000 stores
  // 7,000, and a second later NowMillis gives 13,000.
  TheShared().steppedWallOffsetMillis = millis - MonotonicNanos() / kNanosPerMilli;
}

}  // namespace platform
