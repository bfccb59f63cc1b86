#pragma once

#include <algorithm>
#include <cstdint>
#include <list>
#include <mutex>
#include <optional>
#include <utility>

namespace fw {

// The values used last, each with its size in bytes, kept within a budget: the least recently
// used is forgotten first. Locked, because the loader thread makes and drops images too.
template <typename Key, typename Value>
class RecentWithinBudget {
 public:
  using SizeOf = int64_t (*)(const Value&);

  RecentWithinBudget(int64_t budgetBytes, SizeOf sizeOf)
      : budgetBytes_(budgetBytes), sizeOf_(sizeOf) {}

  // Nothing when it is not kept. A value found becomes the newest.
  std::optional<Value> Find(const Key& key) {
    const std::scoped_lock lock(mutex_);
    const auto found = std::ranges::find(entries_, key, &Entry::key);
    if (found == entries_.end()) return std::nullopt;
    entries_.splice(entries_.begin(), entries_, found);
    return found->value;
  }

  // Finds the value and forgets it, for a value that only one owner may hold at a time.
  std::optional<Value> Take(const Key& key) {
    const std::scoped_lock lock(mutex_);
    const auto found = std::ranges::find(entries_, key, &Entry::key);
    if (found == entries_.end()) return std::nullopt;
    Value value = std::move(found->value);
    Erase(found);
    return value;
  }

  // Replaces a value of the same key, then forgets the oldest until the budget holds. A value
  // larger than the budget is not kept.
  void Keep(const Key& key, Value value) {
    const int64_t size = sizeOf_(value);
    if (size > budgetBytes_) return;
    const std::scoped_lock lock(mutex_);
    const auto known = std::ranges::find(entries_, key, &Entry::key);
    if (known != entries_.end()) Erase(known);
    bytes_ += size;
    entries_.push_front({key, std::move(value), size});
    while (bytes_ > budgetBytes_) Erase(std::prev(entries_.end()));
  }

  void Clear() {
    const std::scoped_lock lock(mutex_);
    entries_.clear();
    bytes_ = 0;
  }

  int64_t Bytes() const {
    const std::scoped_lock lock(mutex_);
    return bytes_;
  }

 private:
  struct Entry {
    Key key;
    Value value;
    int64_t size = 0;
  };

  void Erase(typename std::list<Entry>::iterator entry) {
    bytes_ -= entry->size;
    entries_.erase(entry);
  }

  int64_t budgetBytes_ = 0;
  SizeOf sizeOf_ = nullptr;
  int64_t bytes_ = 0;
  std::list<Entry> entries_;  // the newest first
  mutable std::mutex mutex_;
};

}  // namespace fw
