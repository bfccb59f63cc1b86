// A list of callbacks that are called in the order in which they were added. Each addition hands
// back a number by which it is taken out again, since callables cannot be compared.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace ecs {

template <typename... Args>
class ListenerList {
 public:
  using Listener = std::function<void(Args...)>;

  int Add(Listener listener) {
    const int token = nextToken_++;
    listeners_.push_back({token, std::move(listener)});
    return token;
  }
  void Remove(int token) {
    std::erase_if(listeners_, [token](const Entry& entry) { return entry.token == token; });
  }
  void Clear() { listeners_.clear(); }
  bool IsEmpty() const { return listeners_.empty(); }
  int Count() const { return static_cast<int>(listeners_.size()); }

  // Listeners added or removed by a listener take effect from the next call.
  void Raise(Args... args) const {
    if (listeners_.empty()) return;
    const std::vector<Entry> calling = listeners_;
    for (const Entry& entry : calling) entry.listener(args...);
  }

 private:
  struct Entry {
    int token = 0;
    Listener listener;
  };

  std::vector<Entry> listeners_;
  int nextToken_ = 0;
};

}  // namespace ecs
