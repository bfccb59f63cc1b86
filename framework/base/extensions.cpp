/*
 * Writes the whole part and the decimals as separate integers: 12.75 with one decimal gives
 * "12.7".
 */
#include "framework/base/extensions.h"

#include "framework/base/string_util.h"

namespace fw::Extensions {

String ToString(double value, int figures, int decimals) {
  const String head = StringUtil::FormatString(String::ValueOf(ToLong(value)), figures);
  if (decimals < 1) return head;
  const int64_t fraction = ToLong(std::abs(GetDecimals(value)) * std::pow(10.0, decimals));
  // Zeros keep the places: 3.0625 with three decimals leaves 62, written "062".
  return head + "." + StringUtil::FormatString(String::ValueOf(fraction), decimals, u'0');
}

}  // namespace fw::Extensions
