#include "framework/base/swallow.h"

#include <mutex>
#include <utility>

#include "framework/base/log.h"

namespace fw {
namespace {

// An error in a drawing routine recurs on every frame; only so many are worth keeping.
constexpr size_t kMostKept = 64;

std::mutex mutex;
int count = 0;
std::vector<std::string> kept;

}  // namespace

void Swallow(const char* where, const std::exception& error) {
  Log::Info(where, error);
  const std::string entry = std::string(where) + ": " + error.what();
  const std::scoped_lock lock(mutex);
  ++count;
  if (kept.size() < kMostKept) kept.push_back(entry);
}

int SwallowedErrorCount() {
  const std::scoped_lock lock(mutex);
  return count;
}

std::vector<std::string> TakeSwallowedErrors() {
  const std::scoped_lock lock(mutex);
  count = 0;
  return std::exchange(kept, {});
}

}  // namespace fw
