// A list of callbacks that are called in the order in which they were added. Each addition hands
// back a number by which it is taken out again, since callables cannot be compared.
//
// Adding and taking out are safe against callers on other threads: the list is replaced whole, by
// compare-and-swap. A call walks the list as it stood when the call began, so listeners added or
// removed by a listener take effect from the next call.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ecs {

template <typename... Args>
class ListenerList {
 public:
  using Listener = std::function<void(Args...)>;

  int Add(Listener listener) {
    const int token = nextToken_.fetch_add(1);
    Replace([&](Entries& entries) { entries.push_back({token, listener}); });
    return token;
  }
  void Remove(int token) {
    Replace([token](Entries& entries) {
      std::erase_if(entries, [token](const Entry& entry) { return entry.token == token; });
    });
  }
  void Clear() { listeners_.store(nullptr); }
  bool IsEmpty() const { return Count() == 0; }
  int Count() const {
    const auto current = listeners_.load();
    return current ? static_cast<int>(current->size()) : 0;
  }

  void Raise(Args... args) const {
    const auto calling = listeners_.load();
    if (!calling) return;
    for (const Entry& entry : *calling) entry.listener(args...);
  }

 private:
  struct Entry {
    int token = 0;
    Listener listener;
  };
  using Entries = std::vector<Entry>;

  template <typename Change>
  void Replace(Change change) {
    auto current = listeners_.load();
    std::shared_ptr<const Entries> next;
    do {
      auto changed = current ? std::make_shared<Entries>(*current) : std::make_shared<Entries>();
      change(*changed);
      next = std::move(changed);
    } while (!listeners_.compare_exchange_weak(current, next));
  }

  std::atomic<std::shared_ptr<const Entries>> listeners_;
  std::atomic<int> nextToken_ = 0;
};

}  // namespace ecs
