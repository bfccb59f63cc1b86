// Numeric helpers whose treatment of NaN and of -0.0 is fixed. Angles are in radians.
#pragma once

#include <cmath>
#include <numbers>

namespace fw::JMath {

inline constexpr double E = std::numbers::e;
inline constexpr double PI = std::numbers::pi;

template <typename T>
constexpr T Abs(T a) {
  return a < 0 ? -a : a;
}

// With a NaN on either side, both answer b.
template <typename T>
constexpr T Max(T a, T b) {
  return a >= b ? a : b;
}
template <typename T>
constexpr T Min(T a, T b) {
  return a <= b ? a : b;
}

inline double Ceil(double a) { return std::ceil(a); }
inline double Floor(double a) { return std::floor(a); }
inline double Sin(double a) { return std::sin(a); }
inline double Cos(double a) { return std::cos(a); }
inline double Tan(double a) { return std::tan(a); }
inline double Sqrt(double a) { return std::sqrt(a); }
constexpr double ToDegrees(double radians) { return radians * 180.0 / PI; }
constexpr double ToRadians(double degrees) { return degrees * PI / 180.0; }

}  // namespace fw::JMath
