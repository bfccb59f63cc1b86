// A table that finds its entries by key and walks them in the order in which they were added.
// Removing an entry keeps the order of the others. Walks over `begin`/`end` must not remove the
// entry they stand on; walk `Values()` (a copy) when the walk changes the table.
#pragma once

#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/base/errors.h"

namespace ecs::collections {

// A lookup of a key that a table does not hold.
class KeyNotFoundException : public fw::Exception {
 public:
  using Exception::Exception;
};

template <typename Key, typename Value, typename Hash = std::hash<Key>>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  int Count() const { return static_cast<int>(entries_.size()); }
  bool IsEmpty() const { return entries_.empty(); }
  bool ContainsKey(const Key& key) const { return index_.contains(key); }

  // False, and nothing changes, when the key is present already.
  bool TryAdd(const Key& key, Value value) {
    if (ContainsKey(key)) return false;
    entries_.emplace_back(key, std::move(value));
    index_.emplace(key, std::prev(entries_.end()));
    return true;
  }
  // Throws ArgumentException when the key is present already.
  void Add(const Key& key, Value value) {
    if (!TryAdd(key, std::move(value))) throw fw::ArgumentException("duplicate key");
  }
  // Replaces the value of a present key in its place, or adds the entry at the end.
  void Set(const Key& key, Value value) {
    if (Value* present = Find(key)) {
      *present = std::move(value);
    } else {
      TryAdd(key, std::move(value));
    }
  }
  bool Remove(const Key& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return false;
    entries_.erase(found->second);
    index_.erase(found);
    return true;
  }
  void Clear() {
    index_.clear();
    entries_.clear();
  }

  // Null when the key is absent.
  Value* Find(const Key& key) {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &found->second->second;
  }
  const Value* Find(const Key& key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &found->second->second;
  }
  // Throws KeyNotFoundException when the key is absent.
  Value& At(const Key& key) { return CheckedValue(Find(key)); }
  const Value& At(const Key& key) const { return CheckedValue(Find(key)); }

  // The first entry in the table's order; the table must not be empty.
  const Entry& First() const { return fw::Deref(entries_.empty() ? nullptr : &entries_.front()); }

  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    keys.reserve(entries_.size());
    for (const Entry& entry : entries_) keys.push_back(entry.first);
    return keys;
  }
  std::vector<Value> Values() const {
    std::vector<Value> values;
    values.reserve(entries_.size());
    for (const Entry& entry : entries_) values.push_back(entry.second);
    return values;
  }

  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  template <typename Pointer>
  static auto& CheckedValue(Pointer value) {
    if (value == nullptr) throw KeyNotFoundException("key not found");
    return *value;
  }

  std::list<Entry> entries_;
  std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index_;
};

}  // namespace ecs::collections
