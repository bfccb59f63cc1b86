#pragma once

// Arithmetic that C++ leaves undefined or does otherwise than the game's rules expect.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "framework/base/errors.h"

namespace fw {

// Division by a value known only at run time: throws on 0 where the processor would signal.
template <std::integral A, std::integral B>
constexpr auto Div(A dividend, B divisor) -> decltype(dividend / divisor) {
  if (divisor == 0) ThrowDivideByZero();
  if (std::is_signed_v<B> && divisor == static_cast<B>(-1)) return 0 - dividend;
  return dividend / divisor;
}

template <std::integral A, std::integral B>
constexpr auto Mod(A dividend, B divisor) -> decltype(dividend % divisor) {
  if (divisor == 0) ThrowDivideByZero();
  if (std::is_signed_v<B> && divisor == static_cast<B>(-1)) return 0;
  return dividend % divisor;
}

// Cuts toward zero. Not-a-number gives 0, and a value out of range the nearest limit.
template <std::signed_integral Integer = int>
constexpr Integer ToInt(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (value != value) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<Integer>(value);
}

constexpr int64_t ToLong(double value) { return ToInt<int64_t>(value); }

// The nearest integer, a half going to the even neighbour.
inline int RoundHalfEven(double value) { return ToInt(std::nearbyint(value)); }

}  // namespace fw
