// Sorting and searching for any list that has size() and [], and copies of arrays that grow or
// shrink. A comparison answers a negative number, zero or a positive number; nullptr means the
// elements' own order. A `change` callback exchanges two positions in place of the sort, which then
// writes nothing.
#pragma once

#include <functional>
#include <vector>

#include "framework/base/jsystem.h"

namespace fw::ArrayUtil {

// Callers look only at the sign of the answer, so a 64-bit difference of two ints serves as well
// as -1, 0 and 1.
template <typename T>
using CompareMethod = std::function<int64_t(const T& x, const T& y)>;
using ChangeMethod = std::function<void(int x, int y)>;

// The element type comes from the list argument alone, so a lambda or nullptr passed as the
// comparison converts to the function type instead of taking part in template deduction.
template <typename List>
using CompareOf = CompareMethod<typename List::value_type>;

// Passed as a length, it makes the range run from `index` through the last element of the list.
inline constexpr int kToTheEnd = -1;

template <typename List>
CompareOf<List> GetCompareMethod(const List&) {
  using T = typename List::value_type;
  if constexpr (std::same_as<T, String>) {
    return [](const T& x, const T& y) {
      // Nulls are settled before the operators see them. A null sorts before a text, as null
      // against "a" gives 0 - 1 = -1, and two nulls are equal.
      if (x.IsNull() || y.IsNull()) return y.IsNull() - x.IsNull();
      return (x > y) - (x < y);
    };
  } else if constexpr (std::totally_ordered<T>) {
    return [](const T& x, const T& y) { return (x > y) - (x < y); };
  } else {
    // Raised at run time, so lists of unordered elements still compile; their callers must pass a
    // comparison.
    throw Exception("比較メソッドを指定してください。");
  }
}

template <typename List>
void Change(List& list, int index1, int index2) {
  std::swap(list[index1], list[index2]);
}

namespace detail {

template <typename List>
int LastOfRange(const List& list, int index, int length) {
  // The position is inclusive: index 2 with length 3 gives 4. An empty range ends before `index`,
  // which is what callers test for: length 0 at index 2 gives 1, and an empty list taken to its
  // end gives -1.
  return length == kToTheEnd ? static_cast<int>(list.size()) - 1 : index + length - 1;
}

template <typename List>
void Exchange(List& list, int x, int y, const ChangeMethod& change) {
  // A callback has to leave the elements of `list` itself exchanged, because the sorts read them
  // again through `list` for later comparisons.
  if (change) {
    change(x, y);
  } else {
    Change(list, x, y);
  }
}

// The position of the larger of the first two different elements; -1 when all are equal.
template <typename List, typename Compare>
int FindPivot(const List& list, int left, int right, const Compare& compare) {
  // {3, 3, 1} answers 0 and {3, 3, 5} answers 2. Taking the larger one leaves at least one element
  // below the pivot, while the pivot is not below itself, so neither side of the partition is
  // empty and QuickSort's ranges keep shrinking.
  for (int i = left + 1; i <= right; ++i) {
    const int64_t order = compare(list[left], list[i]);
    if (order != 0) return order > 0 ? left : i;
  }
  return -1;
}

// Moves the elements below the pivot to the front. Returns where the others begin.
template <typename List, typename IsBelowPivot>
int Partition(List& list, int left, int right, const IsBelowPivot& isBelow,
              const ChangeMethod& change) {
  int low = left;
  int high = right;
  // With {3, 1, 2} and pivot 3, low stops at 0 and high at 2; the exchange gives {2, 1, 3}. Then
  // low moves on to 2, passes high at 1, and 2 is returned as the start of the upper part.
  while (low <= high) {
    while (low <= right && isBelow(list[low])) ++low;
    while (high >= left && !isBelow(list[high])) --high;
    if (low > high) break;
    Exchange(list, low++, high--, change);
  }
  return low;
}

}  // namespace detail

// A stable bubble sort.
template <typename List>
void Sort(List& list, int index, int length, CompareOf<List> compare = nullptr,
          const ChangeMethod& change = nullptr) {
  const int last = detail::LastOfRange(list, index, length);
  if (last < index) return;
  if (!compare) compare = GetCompareMethod(list);
  for (int sorted = index; sorted < last; ++sorted) {
    // Walking down from the end carries the smallest remaining element to `sorted`. Only a
    // strictly greater neighbour is exchanged, which keeps equal elements in their order: {3, 1,
    // 2} becomes {1, 3, 2}, then {1, 2, 3}.
    for (int j = last; j > sorted; --j) {
      if (compare(list[j - 1], list[j]) > 0) detail::Exchange(list, j - 1, j, change);
    }
  }
}

template <typename List>
void Sort(List& list, CompareOf<List> compare = nullptr, const ChangeMethod& change = nullptr) {
  Sort(list, 0, kToTheEnd, std::move(compare), change);
}

// Not stable.
template <typename List>
void QuickSort(List& list, int index, int length, CompareOf<List> compare = nullptr,
               const ChangeMethod& change = nullptr) {
  const int last = detail::LastOfRange(list, index, length);
  if (last < index) return;
  if (!compare) compare = GetCompareMethod(list);
  // Pending ranges, both ends inclusive, wait here in place of recursion, so a badly split list
  // cannot exhaust the call stack.
  std::vector<std::pair<int, int>> ranges{{index, last}};
  while (!ranges.empty()) {
    const auto [left, right] = ranges.back();
    ranges.pop_back();
    const int pivotIndex = detail::FindPivot(list, left, right, compare);
    // A single element, or a run of equal ones, is already in order.
    if (pivotIndex < 0) continue;
    // A copy, since the exchanges may move another element into the pivot's position.
    const auto pivot = list[pivotIndex];
    const auto isBelow = [&](const auto& element) { return compare(element, pivot) < 0; };
    const int split = detail::Partition(list, left, right, isBelow, change);
    ranges.emplace_back(split, right);
    ranges.emplace_back(left, split - 1);
  }
}

template <typename List>
void QuickSort(List& list, CompareOf<List> compare = nullptr,
               const ChangeMethod& change = nullptr) {
  QuickSort(list, 0, kToTheEnd, std::move(compare), change);
}

// The first position that matches `key`, or -1. `match` is a comparison, or a test that answers
// bool.
template <typename List, typename Key, typename Match = std::nullptr_t>
int Search(const List& list, const Key& key, int index, int length, Match match = nullptr) {
  const int last = detail::LastOfRange(list, index, length);
  if (last < index) return -1;
  if constexpr (std::is_null_pointer_v<Match>) {
    // An empty range has already answered -1 by now, so the element type needs an order of its own
    // only when there is something to compare.
    return Search(list, key, index, length, GetCompareMethod(list));
  } else {
    for (int i = index; i <= last; ++i) {
      const auto answer = match(list[i], key);
      // A test matches on true, a comparison on 0. `answer` is declared const, hence the check
      // against const bool.
      if (std::is_same_v<decltype(answer), const bool> ? answer != 0 : answer == 0) return i;
    }
    return -1;
  }
}

template <typename List, typename Key, typename Match = std::nullptr_t>
int Search(const List& list, const Key& key, Match match = nullptr) {
  return Search(list, key, 0, kToTheEnd, match);
}

template <typename List>
void Init(List& list, const typename List::value_type& value) {
  std::fill(list.begin(), list.end(), value);
}

template <typename T>
[[nodiscard]] Array<T> Copy(const Array<T>& array) {
  return array;
}

template <typename T>
[[nodiscard]] Array<T> Expand(Array<T> array, int newLength) {
  // `array` is the function's own copy, so the caller's stays as it was. {1, 2} resized to 4
  // becomes {1, 2, 0, 0}; a smaller length drops elements from the end.
  array.Resize(newLength);
  return array;
}

// T is deduced from the array only, so the item converts to it: an int literal can go into an
// Array<uint8_t>.
template <typename T>
[[nodiscard]] Array<T> Insert(const Array<T>& array, int index, std::type_identity_t<T> item) {
  Vector<T> elements(array);
  elements.InsertElementAt(std::move(item), index);
  return elements.ToArray();
}

template <typename T>
[[nodiscard]] Array<T> Add(const Array<T>& array, std::type_identity_t<T> item) {
  return Insert(array, array.Length(), std::move(item));
}

template <typename T>
[[nodiscard]] Array<T> Remove(const Array<T>& array, int index) {
  Vector<T> elements(array);
  elements.RemoveElementAt(index);
  return elements.ToArray();
}

template <typename T>
bool Equals(const Array<T>& a, const Array<T>& b) {
  return a == b;
}

using JTool::MakeArray;

}  // namespace fw::ArrayUtil
