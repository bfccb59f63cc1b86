#pragma once

#include <algorithm>
#include <utility>

#include "game/core/prelude.h"

// Helpers over Array, FixedArray and Vector. These are values, so ArrayCopy is a plain copy.
namespace game::Util {

// Writes value into every element, however deeply the lists nest.
template <typename List, typename Value>
void ArrayInit(List& list, const Value& value) {
  for (auto& element : list) {
    if constexpr (std::is_assignable_v<decltype(element), const Value&>) {
      element = value;
    } else {
      ArrayInit(element, value);
    }
  }
}

template <typename List>
void ArrayChange(List& list, int index1, int index2) {
  std::swap(list[index1], list[index2]);
}

template <typename List>
List ArrayCopy(const List& list) {
  return list;
}

// The first index that holds key, or `none`.
template <typename List, typename Key>
int Search(const List& list, const Key& key, int none = -1) {
  const auto found = std::find(std::begin(list), std::end(list), key);
  return found == std::end(list) ? none : static_cast<int>(std::distance(std::begin(list), found));
}
inline int SearchInteger(const Array<int>& list, int key) { return Search(list, key); }
int SearchLast(const Array<int>& list, int key);

Array<int> ArrayRemove(const Array<int>& list, int index);
// A copy of another length; added places hold value.
Array<int> ArrayExpand(const Array<int>& list, int newLength, int value = 0);
// Moves every element one place, dropping the one at the far end, and puts value in the gap.
Array<int>& ArrayShift(Array<int>& list, bool shiftRight, int value);
inline Array<int> IntegerVectorToIntAry(const Vector<int>& list) { return list.ToArray(); }

// Numbers from text. The separators, from the innermost level outwards, are , & @ # $.
Array<int> GetIntArray(const String& src);
Array<int16_t> GetShortArray(const String& src);
Bytes GetByteArray(const String& src);
Array<int8_t> GetSByteArray(const String& src);
Array<Array<int16_t>> GetShort2Array(const String& src);
Array<Array<int>> GetInt2Array(const String& src);
Array<Array<Array<int>>> GetInt3Array(const String& src);
Array<Array<Array<Array<int>>>> GetInt4Array(const String& src);
Array<Array<Array<Array<Array<int>>>>> GetInt5Array(const String& src);

// An int count, then the elements. A size other than -1 cuts or pads the list that is read.
Bytes BooleanToByteArray(const Array<bool>& bools);
Array<bool> SbyteArrayToBoolean(const Bytes& src, int size = -1);
Bytes IntToByteArray(const Array<int>& ints);
Array<int> SbyteArrayToInt(const Bytes& src, int size = -1);

}  // namespace game::Util
