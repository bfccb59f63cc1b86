#include "framework/app/handler.h"

#include <algorithm>

#include "framework/base/hooks.h"

namespace fw {

bool Handler::Post(Method method) {
  Hooks::Get().RunOnUiThread(std::move(method), false);
  return true;
}

bool Handler::PostDelayed(Method method, int64_t delayMillis) {
  return PostAtTime(std::move(method), platform::NowMillis() + delayMillis);
}

bool Handler::PostAtTime(Method method, int64_t timeMillis) {
  const std::lock_guard lock(mutex_);
  postQueue_.push_back({std::move(method), timeMillis});
  if (!thread_.IsRunning()) thread_ = platform::Worker::Start([this] { Run(); });
  return true;
}

void Handler::Run() {
  while (std::optional<Method> method = NextDue()) Post(std::move(*method));
}

std::optional<Handler::Method> Handler::NextDue() {
  std::optional<Method> method;
  platform::WaitUntil([&] {
    const std::lock_guard lock(mutex_);
    if (postQueue_.empty()) {
      thread_ = {};
      return true;
    }
    const auto due = std::ranges::find_if(
        postQueue_, [](const PostData& post) { return post.dueTime <= platform::NowMillis(); });
    if (due == postQueue_.end()) return false;
    method = std::move(due->start);
    postQueue_.erase(due);
    return true;
  });
  return method;
}

}  // namespace fw
