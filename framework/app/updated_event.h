#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace fw {

// The subscribers to the end of an update. Any thread may subscribe and unsubscribe.
class UpdatedEvent {
 public:
  // `subscriber` is any address that names the subscription; subscribing it again has no effect.
  void Subscribe(const void* subscriber, std::function<void()> handler);
  void Unsubscribe(const void* subscriber);
  void Raise();

 private:
  struct Subscription {
    const void* subscriber = nullptr;
    std::function<void()> handler;
  };

  std::mutex mutex_;
  std::vector<Subscription> subscriptions_;
};

}  // namespace fw
