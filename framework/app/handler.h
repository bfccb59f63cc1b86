#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/clock/clock.h"

namespace fw {

// Posts methods to the UI thread, at once or later, without waiting for them. Any thread.
class Handler {
 public:
  using Method = std::function<void()>;

  bool Post(Method method);
  // `timeMillis` is on the wall clock.
  bool PostAtTime(Method method, int64_t timeMillis);
  bool PostDelayed(Method method, int64_t delayMillis);

 private:
  struct PostData {
    Method start;
    int64_t dueTime = 0;
  };

  void Run();
  // Waits for the next post that is due. Nothing when the queue is empty: the worker must end.
  std::optional<Method> NextDue();

  std::mutex mutex_;
  std::vector<PostData> postQueue_;
  platform::Worker thread_;  // lives while there are posts
};

}  // namespace fw
