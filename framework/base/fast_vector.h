// The lean list, for what is walked or rebuilt every frame. Its capacity grows by a fixed step,
// and a walk does not look out for changes: use indices where a loop adds or removes elements.
#pragma once

#include "framework/base/types.h"

namespace fw {

template <typename T>
class FastVector {
 public:
  using value_type = T;

  FastVector() = default;
  explicit FastVector(int initialCapacity, int capacityIncrement = kDefaultIncrement)
      : capacityIncrement_(capacityIncrement), buffer_(std::max(initialCapacity, 0)) {}

  int Size() const { return count_; }
  bool IsEmpty() const { return count_ == 0; }
  int Capacity() const { return buffer_.Length(); }
  void EnsureCapacity(int) {}  // Only a hint, and not taken.

  T& operator[](int index) {
    CheckIndex(index, count_);
    return buffer_[index];
  }
  const T& operator[](int index) const {
    CheckIndex(index, count_);
    return buffer_[index];
  }
  T& ElementAt(int index) { return (*this)[index]; }
  const T& ElementAt(int index) const { return (*this)[index]; }
  T& FirstElement() { return (*this)[0]; }
  const T& FirstElement() const { return (*this)[0]; }
  T& LastElement() { return (*this)[count_ - 1]; }
  const T& LastElement() const { return (*this)[count_ - 1]; }
  void SetElementAt(T value, int index) { (*this)[index] = std::move(value); }

  void AddElement(T value) { InsertElementAt(std::move(value), count_); }
  void Add(T value) { AddElement(std::move(value)); }
  void InsertElementAt(T value, int index) {
    CheckIndex(index, count_ + 1);
    if (count_ == Capacity()) Grow();
    std::move_backward(begin() + index, end(), end() + 1);
    buffer_[index] = std::move(value);
    ++count_;
  }

  void RemoveElementAt(int index) {
    CheckIndex(index, count_);
    std::move(begin() + index + 1, end(), begin() + index);
    buffer_[--count_] = T();
  }
  bool RemoveElement(const T& value) {
    const int index = IndexOf(value);
    if (index >= 0) RemoveElementAt(index);
    return index >= 0;
  }
  // On a vector of numbers this is by index too; RemoveElement is by value.
  void Remove(int index) { RemoveElementAt(index); }
  bool Remove(const T& value) requires(!std::is_arithmetic_v<T>) { return RemoveElement(value); }

  void RemoveAllElements() { SetSizeAndCapacity(0); }
  void RemoveAll() { RemoveAllElements(); }
  void Clear() { RemoveAllElements(); }
  // Keeps the buffer, and what it holds, for the next filling.
  void RemoveAllElementsKeep() { count_ = 0; }

  void SetSize(int newSize) {
    if (newSize >= count_ && newSize <= Capacity()) {
      count_ = newSize;
    } else {
      TrimToSize();
      SetSizeAndCapacity(newSize);
    }
  }
  void TrimToSize() { SetSizeAndCapacity(count_); }

  bool Contains(const T& value) const { return IndexOf(value) >= 0; }
  int IndexOf(const T& value, int from = 0) const {
    for (int index = from; index < count_; ++index) {
      if (buffer_[index] == value) return index;
    }
    return -1;
  }
  int LastIndexOf(const T& value) const { return LastIndexOf(value, count_ - 1); }
  int LastIndexOf(const T& value, int from) const {
    for (int index = from; index >= 0; --index) {
      if ((*this)[index] == value) return index;
    }
    return -1;
  }

  // The searches by identity. Pointers compare so anyway, and values have no other identity.
  bool ContainsFast(const T& value) const { return Contains(value); }
  int IndexOfFast(const T& value, int from = 0) const { return IndexOf(value, from); }
  int LastIndexOfFast(const T& value) const { return LastIndexOf(value); }
  int LastIndexOfFast(const T& value, int from) const { return LastIndexOf(value, from); }
  bool RemoveElementFast(const T& value) { return RemoveElement(value); }

  void CopyInto(Array<T>& target) const {
    for (int index = 0; index < count_; ++index) target[index] = buffer_[index];
  }

  String ToString() const { return String("FastVector:size=") + Capacity(); }

  auto begin() { return buffer_.begin(); }
  auto end() { return buffer_.begin() + count_; }
  auto begin() const { return buffer_.begin(); }
  auto end() const { return buffer_.begin() + count_; }
  size_t size() const { return count_; }

 private:
  static constexpr int kDefaultIncrement = 2;

  void Grow() {
    if (capacityIncrement_ < 1) throw InvalidOperationException("The vector cannot grow.");
    buffer_.Resize(Capacity() + capacityIncrement_);
  }

  void SetSizeAndCapacity(int size) {
    buffer_.Resize(size);
    count_ = size;
  }

  int capacityIncrement_ = kDefaultIncrement;
  int count_ = 0;
  Array<T> buffer_;
};

}  // namespace fw
