#pragma once

#include <exception>
#include <functional>
#include <memory>

#include "platform/clock/clock.h"

namespace fw {

// Runs one pass of Finish and Init calls on a worker. UI thread only.
class AsyncFormChange {
 public:
  void Request(bool requested) { requested_ = requested; }
  bool IsRequested() const { return requested_; }
  bool IsRunning() const { return worker_.IsRunning(); }

  void Start(std::function<void()> pass);
  // Interrupts the worker and forgets it.
  void Stop();
  // Throws, once, what ended the last pass. Not while the worker runs.
  void RethrowError();

 private:
  bool requested_ = false;
  platform::Worker worker_;
  std::shared_ptr<std::exception_ptr> error_;
};

}  // namespace fw
