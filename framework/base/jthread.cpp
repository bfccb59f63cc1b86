#include "framework/base/jthread.h"

#include <mutex>

#include "framework/base/hooks.h"

namespace fw {

struct JThread::State {
  std::mutex mutex;
  std::function<void()> body;  // Until the start.
  platform::Worker worker;
  bool adopted = false;  // A thread that was running before it had a JThread: the UI thread.
  bool interruptAtStart = false;
};

JThread::JThread(std::function<void()> body) : state_(std::make_shared<State>()) {
  if (!body) throw ArgumentNullException("A thread needs a body.");
  state_->body = std::move(body);
}

JThread::JThread(JRunnable& target) : JThread([&target] { target.Run(); }) {}

std::shared_ptr<JThread::State>& JThread::CurrentState() {
  thread_local std::shared_ptr<State> current;
  return current;
}

void JThread::Start() {
  // The body may reassign this very handle as soon as it runs.
  const std::shared_ptr<State> state = state_;
  if (!state) return;
  const std::scoped_lock lock(state->mutex);
  if (!state->body) throw InvalidOperationException("The thread has been started already.");
  state->worker = platform::Worker::Start([state, body = std::exchange(state->body, nullptr)] {
    CurrentState() = state;
    try {
      body();
    } catch (const ThreadInterruptedException&) {
      // Ending is what an interrupted thread was asked to do.
    } catch (const std::exception& error) {
      Swallow("JThread", error);
    }
  });
  if (state->interruptAtStart) state->worker.Interrupt();
}

bool JThread::IsAlive() const {
  if (!state_) return false;
  const std::scoped_lock lock(state_->mutex);
  return state_->adopted || state_->worker.IsRunning();
}

void JThread::Join() const {
  if (IsCurrentThread(*this)) throw InvalidOperationException("A thread cannot join itself.");
  if (!IsAlive()) return;
  const bool onUiThread = Hooks::Get().CheckUiThread();
  // On a copy, because one of the tasks may reassign this handle.
  platform::WaitUntil([onUiThread, thread = *this] {
    if (onUiThread) Hooks::Get().ExecuteUIMethods();
    return !thread.IsAlive();
  });
}

void JThread::Interrupt() {
  if (!state_) return;
  const std::scoped_lock lock(state_->mutex);
  state_->interruptAtStart = true;
  state_->worker.Interrupt();
}

void JThread::Sleep(int64_t millis) {
  const int narrowed = static_cast<int>(millis);
  if (narrowed < platform::kForever)
    throw ArgumentOutOfRangeException("A sleep cannot be negative.");
  platform::Sleep(narrowed);
}

JThread JThread::CurrentThread() {
  std::shared_ptr<State>& current = CurrentState();
  if (!current) {
    current = std::make_shared<State>();
    current->worker = platform::Worker::Current();
    current->adopted = !current->worker;
  }
  JThread thread;
  thread.state_ = current;
  return thread;
}

bool JThread::IsCurrentThread(const JThread& thread) {
  return thread && thread.state_ == CurrentState();
}

}  // namespace fw
