// A growable array whose capacity doubles. Its positions are bounded by the capacity, not by the
// count, and it keeps a stack of the enumerators it has handed out until they are disposed.
#pragma once

#include <memory>
#include <vector>

#include "framework/base/errors.h"

namespace ecs::collections {

template <typename T>
class Darray;

template <typename T>
class DarrayEnumerator {
 public:
  explicit DarrayEnumerator(Darray<T>* myList) : myList_(myList) {}

  bool MoveNext() { return ++index_ < List().Count(); }
  void MovePrev() { --index_; }
  void Reset() { index_ = -1; }
  T& Current() { return List()[index_]; }
  // Tells the array, then lets go of it; the enumerator cannot be used afterwards.
  void Dispose() {
    List().OnDisposeEnumerator();
    myList_ = nullptr;
  }

 private:
  Darray<T>& List() { return fw::Deref(myList_); }

  int index_ = -1;
  Darray<T>* myList_ = nullptr;
};

template <typename T>
class Darray {
 public:
  int Count() const { return size_; }
  int Length() const { return size_; }
  int Capacity() const { return static_cast<int>(array_.size()); }
  bool IsReadOnly() const { return false; }

  T& operator[](int index) {
    fw::CheckIndex(index, array_.size());
    return array_[index];
  }

  void Add(T item) {
    if (Capacity() < size_ + 1) Grow(size_ + 1);
    array_[size_] = std::move(item);
    ++size_;
  }
  // Empties the elements; the capacity stays.
  void Clear() {
    for (int index = 0; index < size_; ++index) array_[index] = T();
    size_ = 0;
  }
  int IndexOf(const T& item) const {
    for (int index = 0; index < size_; ++index) {
      if (array_[index] == item) return index;
    }
    return -1;
  }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }
  // Copies the elements from `arrayIndex` on into the same positions of `target`.
  void CopyTo(std::vector<T>& target, int arrayIndex) const {
    for (int index = arrayIndex; index < size_; ++index) {
      fw::CheckIndex(index, target.size());
      target[index] = array_[index];
    }
  }
  // The array cannot lose single elements.
  bool Remove(const T&) { return false; }
  void RemoveAt(int) {}
  void Insert(int, const T&) { throw fw::NotSupportedException("Darray.Insert"); }

  std::shared_ptr<DarrayEnumerator<T>> GetEnumerator() {
    auto enumerator = std::make_shared<DarrayEnumerator<T>>(this);
    enumerators_.push_back(enumerator);
    return enumerator;
  }
  // Forgets the enumerator handed out last, whichever is disposed.
  void OnDisposeEnumerator() {
    if (enumerators_.empty()) throw fw::InvalidOperationException("no enumerator to dispose");
    enumerators_.pop_back();
  }
  int EnumeratorCount() const { return static_cast<int>(enumerators_.size()); }

 private:
  // The smallest power of two that holds `needed`.
  void Grow(int needed) {
    int capacity = 1;
    while (capacity < needed) capacity *= 2;
    array_.resize(capacity);
  }

  int size_ = 0;
  std::vector<T> array_;
  std::vector<std::shared_ptr<DarrayEnumerator<T>>> enumerators_;
};

}  // namespace ecs::collections
