// Numbers in fixed columns.
#pragma once

#include "framework/base/numbers.h"

namespace fw::Extensions {

// The fractional part, with the sign of `value`.
template <std::floating_point Real>
constexpr Real GetDecimals(Real value) {
  return value - static_cast<Real>(ToLong(value));
}

// The whole part right-aligned in `figures` columns, and `decimals` places, cut off, not rounded.
String ToString(double value, int figures, int decimals);

}  // namespace fw::Extensions
