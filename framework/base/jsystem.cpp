/*
 * Provides the clock, the range check behind array copies and slices, property lookup and process
 * exit.
 */
#include "framework/base/jsystem.h"

#include <cstdlib>

#include "platform/clock/clock.h"

namespace fw {

int64_t JSystem::CurrentTimeMillis() { return platform::NowMillis(); }

void JSystem::CheckRange(int position, int length, size_t size) {
  // The sum is taken in 64 bits so that two large ints cannot overflow. An empty range at the very
  // end passes.
  if (position >= 0 && length >= 0 && int64_t{position} + length <= static_cast<int64_t>(size))
    return;
  throw ArgumentOutOfRangeException(String::ValueOf(length) + " elements from " + position +
                                    " do not lie within " + size + ".");
}

String JSystem::GetProperty(const String& key) {
  constexpr const char* kDeviceModel = "Linux PC";
  return key == "microedition.platform" || key == "Platform" ? kDeviceModel : nullptr;
}

void JSystem::Exit(int status) { std::exit(status); }

JRuntime& JRuntime::GetRuntime() {
  // Built on the first call and shared by all callers.
  static JRuntime runtime;
  return runtime;
}

}  // namespace fw
