/*
 * Maps numbers between ranges, draws random values and does small sums on circles, speeds and
 * digits. The int, long and float variants share templates, so a change to a template reaches each
 * of them. AddRand and RandomChoice draw through Random, from the generator that Randomize seeds,
 * so an added or dropped draw shifts the later ones.
 */
#include "game/core/util.h"

#include <cmath>

#include "framework/base/graph.h"
#include "game/core/chance.h"

namespace game::Util {
namespace {

// Never defined: it serves only as the template argument that picks the generator.
struct UtilChance;

JRandom& Generator() { return ChanceOf<UtilChance>(); }

template <typename T>
T MapIntegers(T x, T c1min, T c1max, T c2min, T c2max, bool limit) {
  // A source range of no width would make the divisor below 0.
  if (c1min == c1max) return c2min;
  if (const auto end = PinnedEnd(x, c1min, c1max, c2min, c2max); limit && end) return *end;
  // Multiplying first keeps the fraction until the division: 128 from 0..256 onto 0..80 is 128 *
  // 80 / 256 = 40. The product must fit T.
  return c2min + Div((x - c1min) * (c2max - c2min), c1max - c1min);
}

template <typename T>
T ShortestWayRound(T difference, T max) {
  // One correction is enough because the callers first reduce the difference by max. With max 360,
  // 350 becomes -10 and -350 becomes 10, while exactly 180 stays.
  if (difference > max / 2) difference -= max;
  if (difference < -max / 2) difference += max;
  return difference;
}

template <typename T>
T ThereAndBack(T v0, T v1, T length, T frame, T edging) {
  // With ints an odd length gives the extra frame to the way back: 7 splits into 3 and 4.
  const T half = length / 2;
  if (frame <= half) return Graph::Easing(v0, v1, half, frame, edging);
  return Graph::Easing(v1, v0, length - half, frame - half, -edging);
}

}  // namespace

int RateConvertInt(int x, int c1min, int c1max, int c2min, int c2max, bool ch_limit) {
  return MapIntegers(x, c1min, c1max, c2min, c2max, ch_limit);
}

int64_t RateConvertLong(int64_t x, int64_t c1min, int64_t c1max, int64_t c2min, int64_t c2max,
                        bool ch_limit) {
  return MapIntegers(x, c1min, c1max, c2min, c2max, ch_limit);
}

float RateChA(float a2, float b2, float X) { return a2 + b2 == 0 ? 0 : a2 * X / (a2 + b2); }

float RateChB(float a2, float b2, float X) { return RateChA(b2, a2, X); }

int ConvertGameEva(int param) {
  // The first 80 points come quickly, and the last 20 slowly.
  constexpr int kKnee = 256;
  constexpr int kScoreAtKnee = 80;
  constexpr int kTop = 9999;
  // Both branches give 80 at the knee, so the score does not jump there. The limit pins a negative
  // param to 0 and one above kTop to 100.
  if (param < kKnee) return RateConvert(param, 0, kKnee, 0, kScoreAtKnee, true);
  return RateConvert(param, kKnee, kTop, kScoreAtKnee, 100, true);
}

// Pairs with SetAStop, and t must be above 1. The speed has to change before each move: for dis 10
// and t 5 the speed is 5 and the acceleration -1, so the moves are 4, 3, 2, 1 and 0, which add up
// to 10.
float SetVStop(float dis, int t) { return 2 * dis / (t - 1); }

float SetAStop(float dis, int t) { return -2 * dis / (t * (t - 1)); }

int Random(int n) { return Generator().NextInt(n); }

void Randomize(int64_t seed) { Generator().SetSeed(seed); }

int AddRand(int value, int rand_min, int rand_max, int ret_min, int ret_max) {
  // Random leaves out its bound, hence the 1: a range of 1..6 asks for Random(6).
  const int sum = value + rand_min + Random(rand_max - rand_min + 1);
  return sum < ret_min ? ret_min : std::min(sum, ret_max);
}

int RandomChoice(const Array<int>& ratio) { return RandomChoice(ratio, Sum(ratio)); }

int RandomChoice(const Array<int>& ratio, int ratioTotal) {
  if (ratio.IsEmpty() || ratioTotal == 0) return -1;
  const int draw = Random(ratioTotal);
  int passed = 0;
  for (int i = 0; i < ratio.Length(); ++i) {
    // Weights 2, 0, 3 give index 0 for draws 0 and 1, and index 2 for draws 2 to 4; a weight of 0
    // is never chosen. When ratioTotal exceeds the sum of the weights, the surplus draws fall
    // through to -1.
    passed += ratio[i];
    if (passed > draw) return i;
  }
  return -1;
}

int Around(float v) { return ToInt(v + (v > 0 ? 0.5f : -0.5f)); }

int GetCircularDifference(int v1, int v2, int max) {
  return ShortestWayRound(Mod(v2 - v1, max), max);
}

float GetCircularDifference(float v1, float v2, float max) {
  return ShortestWayRound(std::fmod(v2 - v1, max), max);
}

int GetNumFigures(int64_t value) {
  int figures = 1;
  // Stopping below 10 lets 0 count as one figure.
  for (int64_t rest = value < 0 ? -value : value; rest >= 10; rest /= 10) ++figures;
  return figures;
}

int Easing2(int v0, int v1, int length, int frame, int edging) {
  return ThereAndBack(v0, v1, length, frame, edging);
}

float Easing2(float v0, float v1, float length, float frame, float edging) {
  return ThereAndBack(v0, v1, length, frame, edging);
}

int Avg(const Array<int>& list) { return Div(Sum(list), list.Length()); }

}  // namespace game::Util
