/*
 * Computes the values between the two ends of a move, eased, slowing down or along a quadratic
 * curve. The Easing overloads share one template that works in float and clamps the result. Lerp
 * and the int Bezier work in 64-bit whole numbers and scale down last, so small fractions are not
 * lost on the way.
 */
#include "framework/base/graph.h"

#include <algorithm>

#include "framework/base/fast_math.h"
#include "framework/base/numbers.h"

namespace fw::Graph {
namespace {

// The curve weights u*u, 2*u*t and t*t add up to (u + t) squared, which is this number since u + t
// is kBezierEnd.
constexpr int64_t kBezierScale = int64_t{kBezierEnd} * kBezierEnd;

// The share of the way that is done at the share `time` of the frames.
float EasedShare(float time, float edging) {
  constexpr float kPi = 3.1415927f;
  constexpr float kHundredPi = 314.15927f;
  // The sine runs from 0 to 180 degrees, so it adds nothing at either end. Halfway at edging 100
  // the share is 0.5 + 0.318.
  return time + edging / kHundredPi * FastMath::Sin(time * kPi * 180 / kPi);
}

template <typename T>
T Ease(T v0, T v1, T length, T frame, float edging) {
  if (frame < 0) return v0;
  // Also catches a length of 0, so the division below is never by zero.
  if (frame >= length) return v1;
  const float share = EasedShare(static_cast<float>(frame) / static_cast<float>(length), edging);
  const float exact = static_cast<float>(v1 - v0) * share + static_cast<float>(v0);
  // A move may run downwards, and clamp needs its bounds in order.
  const auto [low, high] = std::minmax(v0, v1);
  if constexpr (std::integral<T>) {
    return std::clamp(ToInt<T>(exact), low, high);
  } else {
    return std::clamp(exact, low, high);
  }
}

// From 0 by 100 to 200, t 2048 gives 100.
int BezierCoordinate(int64_t start, int64_t control, int64_t end, int t) {
  const int64_t u = kBezierEnd - t;
  return static_cast<int>(((u * start + 2 * control * t) * u + end * t * t) / kBezierScale);
}

float BezierCoordinateF(float start, float control, float end, int step) {
  const auto t = static_cast<float>(step);
  const auto u = static_cast<float>(kBezierEnd - step);
  return (t * (t * end) + ((control + control) * t * u + u * (u * start))) / kBezierScale;
}

}  // namespace

int Easing(int v0, int v1, int length, int frame, int edging) {
  return Ease(v0, v1, length, frame, static_cast<float>(edging));
}

int64_t Easing(int64_t v0, int64_t v1, int64_t length, int64_t frame, int edging) {
  return Ease(v0, v1, length, frame, static_cast<float>(edging));
}

float Easing(float v0, float v1, float length, float frame, float edging) {
  return Ease(v0, v1, length, frame, edging);
}

// The first frame moves by `length` steps, and each further frame by one step fewer.
int Lerp(int v1, int v2, int length, int frame) {
  if (frame < 1) return v1;
  if (frame >= length) return v2;
  constexpr int64_t kPrecision = 100'000'000;
  // Length 4 has 4 + 3 + 2 + 1 = 10 steps, so from 0 to 100 frame 1 gives 40 and frame 2 gives 70.
  const auto stepsOf = [](int64_t frames) { return frames * (frames + 1) / 2; };
  const int64_t step = (v2 * kPrecision - v1 * kPrecision) / stepsOf(length);
  const int64_t stepsDone = stepsOf(length) - stepsOf(length - frame);
  return static_cast<int>((v1 * kPrecision + step * stepsDone) / kPrecision);
}

std::array<int, 2> Bezier(int x1, int y1, int x2, int y2, int x3, int y3, int t) {
  return {BezierCoordinate(x1, x2, x3, t), BezierCoordinate(y1, y2, y3, t)};
}

std::array<float, 2> BezierF(float x1, float y1, float x2, float y2, float x3, float y3, int t) {
  return {BezierCoordinateF(x1, x2, x3, t), BezierCoordinateF(y1, y2, y3, t)};
}

}  // namespace fw::Graph
