#pragma once

#include <algorithm>
#include <initializer_list>
#include <type_traits>
#include <utility>

#include "framework/base/array.h"
#include "framework/base/errors.h"

namespace fw {

// The growable list of the whole program. Every access is checked, and so is a walk: adding or
// removing elements during a range-for throws at its next step. It is a value; to look at one list
// from two places, share it by reference.
template <typename T>
class Vector {
 public:
  using value_type = T;
  template <typename Owner, typename Element>
  class Cursor;

  Vector() = default;
  explicit Vector(int initialCapacity, [[maybe_unused]] int capacityIncrement = 0) {
    if (initialCapacity < 0) ThrowBadIndex(initialCapacity, 0);
    EnsureCapacity(initialCapacity);
  }
  Vector(std::initializer_list<T> values) : cells_(values), capacity_(Size()) {}
  explicit Vector(const Array<T>& values)
      : cells_(values.begin(), values.end()), capacity_(Size()) {}

  int Size() const { return static_cast<int>(cells_.size()); }
  bool IsEmpty() const { return cells_.empty(); }
  bool HasIndex(int index) const { return static_cast<size_t>(index) < cells_.size(); }

  T& operator[](int index) {
    CheckIndex(index, cells_.size());
    return cells_[index];
  }
  const T& operator[](int index) const {
    CheckIndex(index, cells_.size());
    return cells_[index];
  }
  T& ElementAt(int index) { return (*this)[index]; }
  const T& ElementAt(int index) const { return (*this)[index]; }
  T& Get(int index) { return (*this)[index]; }
  const T& Get(int index) const { return (*this)[index]; }
  T& FirstElement() { return (*this)[0]; }
  const T& FirstElement() const { return (*this)[0]; }
  T& LastElement() { return (*this)[Size() - 1]; }
  const T& LastElement() const { return (*this)[Size() - 1]; }

  void SetElementAt(T value, int index) { (*this)[index] = std::move(value); }
  void Set(T value, int index) { SetElementAt(std::move(value), index); }

  void AddElement(T value) {
    MakeRoomFor(Size() + 1);
    cells_.push_back(std::move(value));
    ++changes_;
  }
  void InsertElementAt(T value, int index) {
    CheckIndex(index, cells_.size() + 1);
    MakeRoomFor(Size() + 1);
    cells_.insert(cells_.begin() + index, std::move(value));
    ++changes_;
  }
  void Add(T value) { AddElement(std::move(value)); }
  void Add(int index, T value) { InsertElementAt(std::move(value), index); }

  void RemoveElementAt(int index) {
    CheckIndex(index, cells_.size());
    cells_.erase(cells_.begin() + index);
    ++changes_;
  }
  // Removes the first element equal to `value`; false when there is none.
  bool RemoveElement(const T& value) {
    const int index = IndexOf(value);
    if (index >= 0) RemoveElementAt(index);
    return index >= 0;
  }
  // On a vector of numbers this is by index too; RemoveElement is by value.
  void Remove(int index) { RemoveElementAt(index); }
  bool Remove(const T& value) requires(!std::is_arithmetic_v<T>) { return RemoveElement(value); }
  template <typename Predicate>
  void RemoveIf(Predicate shouldGo) {
    if (std::erase_if(cells_, shouldGo) > 0) ++changes_;
  }
  void RemoveAllElements() {
    cells_.clear();
    ++changes_;
  }
  void Clear() { RemoveAllElements(); }
  void SetSize(int newSize) {
    if (newSize < 0) ThrowBadIndex(newSize, Size());
    if (newSize != Size()) ++changes_;
    for (int size = Size(); size < newSize; ++size) MakeRoomFor(size + 1);
    cells_.resize(newSize);
  }

  bool Contains(const T& value) const { return IndexOf(value) >= 0; }
  int IndexOf(const T& value, int from = 0) const {
    CheckIndex(from, cells_.size() + 1);
    const auto found = std::find(cells_.begin() + from, cells_.end(), value);
    return found == cells_.end() ? -1 : static_cast<int>(found - cells_.begin());
  }
  int LastIndexOf(const T& value) const { return IsEmpty() ? -1 : LastIndexOf(value, Size() - 1); }
  int LastIndexOf(const T& value, int from) const {
    CheckIndex(from, cells_.size());
    int index = from;
    while (index >= 0 && !(cells_[index] == value)) --index;
    return index;
  }

  // Elements that compare equal keep their order.
  template <typename Less = std::less<>>
  void StableSort(Less less = {}) {
    std::stable_sort(cells_.begin(), cells_.end(), less);
  }

  Array<T> ToArray() const { return Array<T>(cells_); }
  void CopyInto(Array<T>& target) const {
    std::copy_n(cells_.begin(), std::min(Size(), target.Length()), target.begin());
  }

  int Capacity() const { return capacity_; }
  void EnsureCapacity(int minCapacity) {
    capacity_ = std::max(capacity_, minCapacity);
    if constexpr (!std::is_same_v<T, bool>) cells_.reserve(capacity_);
  }
  void TrimToSize() {
    capacity_ = Size();
    cells_.shrink_to_fit();
  }

  auto begin() { return Cursor<Vector, T>(*this, 0); }
  auto end() { return Cursor<Vector, T>(*this, Size()); }
  auto begin() const { return Cursor<const Vector, const T>(*this, 0); }
  auto end() const { return Cursor<const Vector, const T>(*this, Size()); }
  size_t size() const { return cells_.size(); }

  friend bool operator==(const Vector& a, const Vector& b) { return a.cells_ == b.cells_; }

 private:
  // A full list grows to twice its capacity, at least to 4 and to what is needed.
  void MakeRoomFor(int size) {
    constexpr int kSmallestGrowth = 4;
    if (size > capacity_) capacity_ = std::max({capacity_ * 2, kSmallestGrowth, size});
  }

  Cells<T> cells_;
  // Counted here rather than asked of the cells, which for flags have no capacity to ask.
  int capacity_ = 0;
  unsigned changes_ = 0;
};

template <typename T>
template <typename Owner, typename Element>
class Vector<T>::Cursor {
 public:
  using iterator_category = std::bidirectional_iterator_tag;
  using value_type = T;
  using difference_type = std::ptrdiff_t;
  using pointer = Element*;
  using reference = Element&;

  Cursor() = default;
  Cursor(Owner& owner, int index) : owner_(&owner), index_(index), changes_(owner.changes_) {}

  Element& operator*() const { return (*owner_)[index_]; }
  Element* operator->() const { return &**this; }
  Cursor& operator++() { return Step(1); }
  Cursor& operator--() { return Step(-1); }
  Cursor operator++(int) { return std::exchange(*this, Cursor(*this).Step(1)); }
  Cursor operator--(int) { return std::exchange(*this, Cursor(*this).Step(-1)); }
  bool operator==(const Cursor& other) const { return index_ == other.index_; }

 private:
  Cursor& Step(int distance) {
    if (changes_ != owner_->changes_) [[unlikely]] {
      throw InvalidOperationException(
          "Collection was modified; enumeration operation may not execute.");
    }
    index_ += distance;
    return *this;
  }

  Owner* owner_ = nullptr;
  int index_ = 0;
  unsigned changes_ = 0;
};

template <typename T>
using VList = Vector<T>;

}  // namespace fw
