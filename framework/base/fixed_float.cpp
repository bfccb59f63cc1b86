/*
 * Formats the hundredths as text, taking the sign from value_ because -50 / kScale is 0 and would
 * lose it.
 */
#include "framework/base/fixed_float.h"

#include <cstdlib>

namespace fw {

String FixedFloat::ToString() const {
  const String sign = value_ < 0 ? "-" : "";
  const String hundredths = String::ValueOf(std::abs(Decimal())).PadLeft(2, u'0');
  return sign + std::abs(value_ / kScale) + "." + hundredths;
}

}  // namespace fw
