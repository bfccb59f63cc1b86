/*
 * Starts plug-in work on the UI thread, polls it from the calling thread until it stops running,
 * then fetches its result as text.
 */
#include "framework/native/async_thread.h"

#include "framework/native/bridge.h"
#include "platform/clock/clock.h"

namespace fw::AsyncThread {

String CallStatic(const Start& start) {
  const auto work = bridge::Ask(std::shared_ptr<platform::AsyncResult>(), start);
  if (!work) return nullptr;
  while (CallOnUiThread([&] { return work->isRunning(); })) platform::Sleep(0);
  return bridge::ToString(CallOnUiThread([&] { return work->getResult(); }));
}

}  // namespace fw::AsyncThread
