/*
 * Keeps handlers in order of subscription under a lock and calls them from a copy.
 */
#include "framework/app/updated_event.h"

#include <algorithm>

namespace fw {

void UpdatedEvent::Subscribe(const void* subscriber, std::function<void()> handler) {
  const std::lock_guard lock(mutex_);
  if (std::ranges::count(subscriptions_, subscriber, &Subscription::subscriber) > 0) return;
  subscriptions_.push_back({subscriber, std::move(handler)});
}

void UpdatedEvent::Unsubscribe(const void* subscriber) {
  const std::lock_guard lock(mutex_);
  std::erase_if(subscriptions_, [&](const auto& it) { return it.subscriber == subscriber; });
}

void UpdatedEvent::Raise() {
  std::unique_lock lock(mutex_);
  // With the lock released, a handler may subscribe or unsubscribe. Such a change counts from the
  // next Raise: a handler removed during this one still runs if its turn is to come.
  const std::vector<Subscription> subscriptions = subscriptions_;
  lock.unlock();
  for (const Subscription& subscription : subscriptions) subscription.handler();
}

}  // namespace fw
