/*
 * Takes angles in degrees into the trigonometric functions and returns degrees from their
 * inverses, and converts floats to fixed point and back, with 4096 steps to one.
 */
#include "framework/base/fast_math.h"

#include "framework/base/jmath.h"
#include "framework/base/numbers.h"

namespace fw::FastMath {
namespace {

constexpr float kFixedOne = 4096;
constexpr float kFixedLimit = 2147483648.0f;

float Degrees(double radians) { return static_cast<float>(JMath::ToDegrees(radians)); }

}  // namespace

float Sin(float degrees) { return static_cast<float>(std::sin(JMath::ToRadians(degrees))); }

float Cos(float degrees) { return static_cast<float>(std::cos(JMath::ToRadians(degrees))); }

float Tan(float degrees) {
  return std::isfinite(degrees) ? static_cast<float>(std::tan(JMath::ToRadians(degrees))) : 0;
}

float Asin(float a) {
  if (a < -1 || a > 1) throw ArithmeticException(String("asin OutOfRange:") + a + " / [-1, 1]");
  // NaN needs its own test, because both comparisons above are false for it.
  if (std::isnan(a)) throw ArgumentException("asin of NaN");
  return Degrees(std::asin(double{a}));
}

float Acos(float a) { return Degrees(std::acos(double{a})); }

float Atan(float a) { return Degrees(std::atan(double{a})); }

float Atan2(float x, float y) {
  const float angle = Degrees(std::atan2(double{y}, double{x}));
  // Turns the lower half-plane by half a circle: x = 0, y = -1 gives -90 + 180 = 90, the same as y
  // = 1.
  return y < 0 ? angle + 180 : angle;
}

float Sqrt(float x) { return std::sqrt(x); }

int FloatToInnerInt(float value) {
  const float scaled = value * kFixedOne;
  // The limit is 2^31 after scaling, so a magnitude above 524288 throws; 1.5 passes and becomes
  // 6144.
  if (Abs(scaled) > kFixedLimit)
    throw ArgumentException(value + String(" does not fit 20.12 bits."));
  return ToInt(scaled);
}

float InnerIntToFloat(int value) { return static_cast<float>(value) / kFixedOne; }

}  // namespace fw::FastMath
