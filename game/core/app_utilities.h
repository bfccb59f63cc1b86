#pragma once

#include <algorithm>
#include <type_traits>
#include <typeinfo>

#include "game/core/prelude.h"
#include "game/core/util.h"
#include "game/core/util_arrays.h"

namespace game {

// Small stateless helpers. AppData inherits them, and is their usual prefix.
struct AppUtilities {
  // 0 to |n| - 1; 0 for 0. The generator is separate from those of Util and Lib.
  static int Random(int n);
  static void Randomize(int64_t seed);

  // When min is above max the result is min.
  template <typename T, typename A, typename B>
  static constexpr auto Clamp(T val, A min, B max) {
    return ClampMin(ClampMax(val, max), min);
  }
  template <typename T, typename Limit>
  static constexpr auto ClampMin(T val, Limit min) {
    return std::max<decltype(+val + +min)>(val, min);
  }
  template <typename T, typename Limit>
  static constexpr auto ClampMax(T val, Limit max) {
    return std::min<decltype(+val + +max)>(val, max);
  }
  static constexpr int Max(int a, int b) { return std::max(a, b); }
  static constexpr int Min(int a, int b) { return std::min(a, b); }

  template <typename T>
  static T Easing2(T v0, T v1, T length, T frame, T edging) {
    return Util::Easing2(v0, v1, length, frame, edging);
  }

  template <typename List>
  static void ArrayChange(List& list, int index1, int index2) {
    Util::ArrayChange(list, index1, index2);
  }
  template <typename List>
  static List ArrayCopy(const List& list) {
    return list;
  }
  template <typename List, typename Value>
  static void ArrayInit(List& list, const Value& value) {
    Util::ArrayInit(list, value);
  }
  template <typename List>
  static int Search(const List& list, int key) {
    return Util::Search(list, key);
  }
  static Array<int> IntegerVectorToIntAry(const Vector<int>& list) { return list.ToArray(); }
  template <typename List>
  static Array<int> IntegerFastVectorToIntAry(const List& list) {
    return Array<int>(list.begin(), list.end());
  }

  // The first index on a tie; -1 for an empty array.
  static int GetMinIndex(const Array<int>& array);
  static int GetMaxIndex(const Array<int>& array);
  static int GetMinAbsIndex(const Array<int>& array);
  static int GetMaxAbsIndex(const Array<int>& array);

  static Array<int> GetIntArray(const String& src) { return Util::GetIntArray(src); }
  static Array<Array<int>> GetInt2Array(const String& src) { return Util::GetInt2Array(src); }

  // True when two rectangles overlap or touch.
  static bool ColRect(int left1, int top1, int right1, int bottom1, int left2, int top2, int right2,
                      int bottom2);
  // True when the point lies strictly inside.
  static bool ColRect(int x, int y, int left, int top, int right, int bottom);

  struct Cell {
    int left = 0;
    int right = 0;
    int center = 0;
  };
  // One of `max` equal cells between left and right; an index past the end gives the last.
  static Cell GetEvenlyDivisionArea(int left, int right, int padding, int index, int max);

  // 1234567 as "1,234,567".
  static String CommaSeparate(int64_t value);
  // True while the language is Japanese.
  static bool Jp();

  // The short name of a basic type, for debug texts; any other type gives the compiler's name.
  static String GetPrimitiveAlias(const std::type_info& type);
  // A list is named after its elements.
  template <typename T>
  static String GetGenericTypeName() {
    if constexpr (!requires { typename T::value_type; }) {
      return GetPrimitiveAlias(typeid(T));
    } else if constexpr (requires { typename T::value_type::value_type; }) {
      return "Vector<" + GetGenericTypeName<typename T::value_type>() + ">";
    } else {
      return GetPrimitiveAlias(typeid(typename T::value_type));
    }
  }
};

}  // namespace game
