/*
 * Hands a pass to a worker and brings a std::exception it throws back to the UI thread through a
 * shared slot.
 */
#include "framework/form/async_form_change.h"

#include <utility>

namespace fw {

void AsyncFormChange::Start(std::function<void()> pass) {
  requested_ = false;
  error_ = std::make_shared<std::exception_ptr>();
  // The lambda holds its own reference to the slot, so Stop can drop error_ while the pass still
  // runs.
  worker_ = platform::Worker::Start([pass = std::move(pass), error = error_] {
    try {
      pass();
    } catch (const std::exception&) {
      *error = std::current_exception();
    }
  });
}

void AsyncFormChange::Stop() {
  std::exchange(worker_, {}).Interrupt();
  error_.reset();
}

void AsyncFormChange::RethrowError() {
  const auto error = std::exchange(error_, nullptr);
  if (error && *error) std::rethrow_exception(*error);
}

}  // namespace fw
