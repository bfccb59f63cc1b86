#pragma once

#include <optional>
#include <type_traits>

#include "game/core/prelude.h"

// Numbers, rates and chance. The array helpers are in util_arrays.h; geometry, text and drawing in
// util_geometry.h and util_text.h.
namespace game::Util {

// Unit steps on the map; y grows upwards.
enum : int { UP, DOWN, LEFT, RIGHT };
inline constexpr int DIRECT[4][2] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

int RateConvertInt(int x, int c1min, int c1max, int c2min, int c2max, bool ch_limit);
int64_t RateConvertLong(int64_t x, int64_t c1min, int64_t c1max, int64_t c2min, int64_t c2max,
                        bool ch_limit);

// The end of the target range to which x is pinned, when it lies beyond the source range.
template <typename T>
std::optional<T> PinnedEnd(T x, T c1min, T c1max, T c2min, T c2max) {
  const bool rising = c1min < c1max;
  if (rising ? x < c1min : x > c1min) return c2min;
  if (rising ? x > c1max : x < c1max) return c2max;
  return std::nullopt;
}

// Unlike the others, this form lowers a negative result by 1. It is inline because the camera maps
// every position through it, several times a tick.
inline float RateConvertFloat(float x, float c1min, float c1max, float c2min, float c2max,
                              bool ch_limit) {
  if (c1max - c1min == 0) return c2min;
  if (const auto end = PinnedEnd(x, c1min, c1max, c2min, c2max); ch_limit && end) return *end;
  const float mapped = (x - c1min) * (c2max - c2min) / (c1max - c1min) + c2min;
  return mapped < 0 ? mapped - 1 : mapped;
}

// Maps x linearly from c1min..c1max onto c2min..c2max; either range may run downwards. ch_limit
// clamps x to its range. The widest argument picks the form: float, else long, else int.
template <typename X, typename A, typename B, typename C, typename D>
auto RateConvert(X x, A c1min, B c1max, C c2min, D c2max, bool ch_limit) {
  using Widest = decltype(+x + +c1min + +c1max + +c2min + +c2max);
  if constexpr (std::is_floating_point_v<Widest>) {
    return RateConvertFloat(x, c1min, c1max, c2min, c2max, ch_limit);
  } else if constexpr (sizeof(Widest) > sizeof(int)) {
    return RateConvertLong(x, c1min, c1max, c2min, c2max, ch_limit);
  } else {
    return RateConvertInt(x, c1min, c1max, c2min, c2max, ch_limit);
  }
}

// The first and the second share when X is split in the ratio a2 : b2.
float RateChA(float a2, float b2, float X);
float RateChB(float a2, float b2, float X);

// Turns a raw evaluation into a score of 0 to 100.
int ConvertGameEva(int param);

// The starting speed and the acceleration of a motion that comes to rest after t frames.
float SetVStop(float dis, int t);
float SetAStop(float dis, int t);

// 0 to |n| - 1. Throws for 0.
int Random(int n);
void Randomize(int64_t seed);
// value plus a draw from rand_min..rand_max, kept within ret_min..ret_max.
int AddRand(int value, int rand_min, int rand_max, int ret_min, int ret_max);
// An index drawn by weight, or -1.
int RandomChoice(const Array<int>& ratio);
int RandomChoice(const Array<int>& ratio, int ratioTotal);

// Rounds a half away from zero.
int Around(float v);
// The shortest signed step from v1 to v2 on a circle of size max.
int GetCircularDifference(int v1, int v2, int max);
float GetCircularDifference(float v1, float v2, float max);
// The number of decimal digits, without the sign.
int GetNumFigures(int64_t value);

// From v0 to v1 over the first half of length, and back over the rest.
int Easing2(int v0, int v1, int length, int frame, int edging);
float Easing2(float v0, float v1, float length, float frame, float edging);

// 64-bit flag words.
constexpr bool Check(int64_t v, int64_t bit) { return (v & bit) != 0; }
constexpr int64_t On(int64_t v, int64_t bit) { return v | bit; }
constexpr int64_t Off(int64_t v, int64_t bit) { return v & ~bit; }

// Wraps in the width of the elements.
template <typename List>
auto Sum(const List& list) {
  typename List::value_type sum = 0;
  for (const auto value : list) sum += value;
  return sum;
}
int Avg(const Array<int>& list);

}  // namespace game::Util
