// A list that keeps its storage slots when elements leave it, and fills them again first. An
// empty slot holds nothing; the live elements are the first `Count` slots.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "framework/base/errors.h"
#include "framework/base/vector.h"

namespace ecs::collections {

template <typename T>
class CacheArray {
 public:
  void Add(T element) {
    if (count_ < SlotCount()) {
      slots_[count_] = std::move(element);
    } else {
      slots_.emplace_back(std::move(element));
    }
    ++count_;
  }
  void AddElement(T element) { Add(std::move(element)); }

  int Size() const { return count_; }
  int Count() const { return count_; }
  bool IsEmpty() const { return count_ == 0; }
  int SlotCount() const { return static_cast<int>(slots_.size()); }

  // A position outside the live elements throws "array out ".
  T& ElementAt(int index) {
    CheckLive(index);
    return *slots_[index];
  }
  const T& ElementAt(int index) const {
    CheckLive(index);
    return *slots_[index];
  }
  T& operator[](int index) { return ElementAt(index); }
  const T& operator[](int index) const { return ElementAt(index); }
  T& FirstElement() { return ElementAt(0); }

  // Stores into any slot, live or spare.
  void SetElementAt(T element, int index) { Slot(index) = std::move(element); }

  void RemoveElementAt(int index) {
    if (index >= count_) return;
    Slot(index).reset();
    --count_;
    Sort();
  }
  void RemoveAt(int index) { RemoveElementAt(index); }
  void RemoveElement(const T& element) {
    for (int index = 0; index < count_; ++index) {
      if (slots_[index] && *slots_[index] == element) {
        RemoveElementAt(index);
        return;
      }
    }
  }
  void Remove(const T& element) { RemoveElement(element); }

  // A new slot at `index`; the later slots, spare ones too, move up by one.
  void InsertElementAt(T element, int index) {
    if (index < 0 || index > SlotCount()) fw::ThrowBadIndex(index, SlotCount());
    slots_.insert(slots_.begin() + index, std::optional<T>(std::move(element)));
    ++count_;
  }
  void Insert(int index, T element) { InsertElementAt(std::move(element), index); }

  // Empties every slot; the slots stay for reuse.
  void Reset() {
    for (std::optional<T>& slot : slots_) slot.reset();
    count_ = 0;
  }
  void Clear() { Reset(); }
  void RemoveAllElements() { Reset(); }

  void Reverse() { std::reverse(slots_.begin(), slots_.begin() + count_); }

  // Moves the elements to the front, keeping their order, with the empty slots behind them.
  void Sort() {
    std::stable_partition(slots_.begin(), slots_.end(),
                          [](const std::optional<T>& slot) { return slot.has_value(); });
  }

  fw::Vector<T> ToVector() const {
    fw::Vector<T> live;
    for (int index = 0; index < count_; ++index) live.Add(*slots_[index]);
    return live;
  }

 private:
  std::optional<T>& Slot(int index) {
    fw::CheckIndex(index, slots_.size());
    return slots_[index];
  }
  void CheckLive(int index) const {
    if (index < 0) fw::ThrowBadIndex(index, SlotCount());
    if (index >= count_ || index >= SlotCount() || !slots_[index]) {
      throw fw::IndexOutOfRangeException("array out ");
    }
  }

  std::vector<std::optional<T>> slots_;
  int count_ = 0;
};

}  // namespace ecs::collections
