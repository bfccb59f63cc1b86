#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <vector>

#include "framework/base/errors.h"

namespace fw {

// std::vector<bool> cannot hand out references to its elements.
template <typename T>
using Cells = std::conditional_t<std::is_same_v<T, bool>, std::deque<bool>, std::vector<T>>;

// A sequence whose length is set when it is made and whose every access is checked.
// Array<int>(3) is three zeros; Array<int>{3} is one element.
template <typename T>
class Array {
 public:
  using value_type = T;

  Array() = default;
  explicit Array(int length) : cells_(CheckedLength(length)) {}
  Array(int length, const T& value) : cells_(CheckedLength(length), value) {}
  Array(std::initializer_list<T> values) : cells_(values) {}
  explicit Array(Cells<T> values) : cells_(std::move(values)) {}
  template <std::input_iterator Iterator>
  Array(Iterator first, Iterator last) : cells_(first, last) {}

  int Length() const { return static_cast<int>(cells_.size()); }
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

  // The first position that holds `value`, or -1.
  int IndexOf(const T& value) const {
    const auto found = std::find(begin(), end(), value);
    return found == end() ? -1 : static_cast<int>(found - begin());
  }
  bool Contains(const T& value) const { return IndexOf(value) >= 0; }
  void Fill(const T& value) { std::fill(begin(), end(), value); }
  void Resize(int length) { cells_.resize(CheckedLength(length)); }

  auto begin() { return cells_.begin(); }
  auto end() { return cells_.end(); }
  auto begin() const { return cells_.begin(); }
  auto end() const { return cells_.end(); }
  T* data() { return cells_.data(); }
  const T* data() const { return cells_.data(); }
  size_t size() const { return cells_.size(); }

  friend bool operator==(const Array& a, const Array& b) { return a.cells_ == b.cells_; }

 private:
  static size_t CheckedLength(int length) {
    if (length < 0) ThrowBadIndex(length, 0);
    return static_cast<size_t>(length);
  }

  Cells<T> cells_;
};

using Bytes = Array<uint8_t>;

// An array whose length is a constant: held in place, zeroed, and checked like any other.
// An aggregate, so tables can be constexpr: `constexpr FixedArray<int, 2> kTable{1, 2};`.
template <typename T, int kLength>
struct FixedArray {
  using value_type = T;

  static constexpr FixedArray Filled(const T& value) {
    FixedArray array;
    array.Fill(value);
    return array;
  }

  static constexpr int Length() { return kLength; }
  static constexpr bool HasIndex(int index) { return index >= 0 && index < kLength; }

  constexpr T& operator[](int index) {
    if (!HasIndex(index)) ThrowBadIndex(index, kLength);
    return cells[index];
  }
  constexpr const T& operator[](int index) const {
    if (!HasIndex(index)) ThrowBadIndex(index, kLength);
    return cells[index];
  }
  constexpr void Fill(const T& value) { std::fill(begin(), end(), value); }

  constexpr T* begin() { return cells; }
  constexpr T* end() { return cells + kLength; }
  constexpr const T* begin() const { return cells; }
  constexpr const T* end() const { return cells + kLength; }
  static constexpr size_t size() { return kLength; }

  friend bool operator==(const FixedArray&, const FixedArray&) = default;

  T cells[kLength]{};
};

template <typename T, typename... Rest>
FixedArray(T, Rest...) -> FixedArray<T, 1 + sizeof...(Rest)>;

}  // namespace fw
