/*
 * Reads numbers from text and writes integers as digits through from_chars and to_chars, which
 * take no notice of the locale. The integer parsers share ReadInteger, which reports an error
 * code: ParseInteger turns that into exceptions, TryParseInt into an empty optional. Real numbers
 * take their own path through ParseReal, which drops group separators and turns values too small
 * to represent into zero before the same error check. Letter case is looked up in a fixed UTF-8
 * locale that is created on first use and then shared.
 */
#include "framework/base/boxed_values.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <charconv>

namespace fw {
namespace {

constexpr int kHexadecimal = 16;

// Reads all of `digits`, or answers invalid_argument.
template <typename T, typename... Base>
std::errc ReadWhole(std::string_view digits, T& value, Base... base) {
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value, base...);
  // Leftover characters outrank a range error: "300x" read as an int8_t is malformed, not out of
  // range.
  return stop == end ? error : std::errc::invalid_argument;
}

// Without the white space around it, or a plus sign, neither of which from_chars takes.
std::string BareNumber(const String& text) {
  constexpr const char* kWhiteSpace = " \t\n\v\f\r";
  std::string number = text.Utf8();
  // For text of nothing but white space the search gives npos, and npos + 1 wraps to 0, so the
  // whole string is erased and then fails as malformed.
  number.erase(number.find_last_not_of(kWhiteSpace) + 1);
  number.erase(0, number.find_first_not_of(kWhiteSpace));
  // "+-5" keeps its plus so that from_chars refuses it; stripped, it would pass as -5.
  if (number.starts_with('+') && !number.starts_with("+-")) number.erase(0, 1);
  return number;
}

template <typename T>
std::errc ReadInteger(const String& text, int radix, T& value) {
  if (radix != kHexadecimal) return ReadWhole(BareNumber(text), value);
  // Reading into the unsigned type lets the top bit be set: for an int8_t, "FF" is 255 and becomes
  // -1, while "100" is out of range. Hexadecimal text is taken as it stands, so white space, a
  // sign or a "0x" prefix makes it malformed.
  std::make_unsigned_t<T> bits = 0;
  const std::errc error = ReadWhole(text.Utf8(), bits, kHexadecimal);
  value = static_cast<T>(bits);
  return error;
}

void ThrowOnFailure(std::errc error, const String& text) {
  // Tested first, so that a null text is reported as such whatever error came from reading it.
  if (text.IsNull()) throw ArgumentNullException("There is no text to read a number from.");
  if (error == std::errc::result_out_of_range) throw OverflowException("Out of range: " + text);
  if (error != std::errc()) throw FormatException("Not a number: \"" + text + "\"");
}

template <typename T>
T ParseInteger(const String& text, int radix) {
  T value = 0;
  ThrowOnFailure(ReadInteger(text, radix, value), text);
  return value;
}

// The written exponent of a real number's text, saturated far beyond any real's range.
int64_t WrittenExponent(std::string_view exponent) {
  constexpr int64_t kBeyondAnyReal = 1'000'000;
  if (exponent.starts_with('+')) exponent.remove_prefix(1);
  int64_t value = 0;
  const char* end = exponent.data() + exponent.size();
  // The number has already matched as a whole, so a failure here means an exponent too long for
  // int64_t, and its sign decides the answer.
  if (std::from_chars(exponent.data(), end, value).ec == std::errc()) return value;
  return exponent.starts_with('-') ? -kBeyondAnyReal : kBeyondAnyReal;
}

// The power of ten of a number's first significant digit: 2 for "123.4", -3 for "0.0012" and
// for "1.2e-3". A number that is out of range lies below one when this is negative.
int64_t LeadingPowerOfTen(std::string_view number) {
  const size_t exponentAt = std::min(number.find_first_of("eE"), number.size());
  const std::string_view mantissa = number.substr(0, exponentAt);
  const int64_t exponent =
      exponentAt < number.size() ? WrittenExponent(number.substr(exponentAt + 1)) : 0;
  const size_t point = std::min(mantissa.find('.'), mantissa.size());
  const size_t first = mantissa.find_first_of("123456789");
  if (first == mantissa.npos) return exponent;
  const int64_t distance = static_cast<int64_t>(point) - static_cast<int64_t>(first);
  // Before the point, the units digit is at distance 1 but has power 0, hence the subtraction;
  // after it, the point's own place makes up for that. "123.4" gives 3 - 0 = 3, so 2; "0.0012"
  // gives 1 - 4 = -3 as it is. A leading minus shifts both positions alike.
  const int64_t power = first < point ? distance - 1 : distance;
  return power + exponent;
}

template <typename T>
T ParseReal(const String& text) {
  std::string number = BareNumber(text);
  if (!number.starts_with(',')) {
    // Commas go only from the part before the point or exponent, and their spacing is not checked:
    // "1,234.5" and "12,34.5" both read as 1234.5. A comma at the very start, or after the point,
    // stays and makes the text malformed.
    const auto wholeEnd = number.begin() + std::min(number.find_first_of(".eE"), number.size());
    number.erase(std::remove(number.begin(), wholeEnd, ','), wholeEnd);  // Group separators.
  }
  T value = 0;
  const std::errc error = ReadWhole(number, value);
  // from_chars reports too large and too small with the same error. "1e-400" as a double has power
  // -400 and becomes 0, "-1e-400" becomes -0, and "1e400" goes on to throw OverflowException.
  const bool tooSmall = error == std::errc::result_out_of_range && LeadingPowerOfTen(number) < 0;
  if (tooSmall) return number.starts_with('-') ? -T(0) : T(0);
  ThrowOnFailure(error, text);
  return value;
}

template <typename T>
String Digits(T value, int base) {
  // Sized for base 2, the longest case: the lowest int64_t needs 64 digits and a sign, which is 63
  // + 2.
  char buffer[std::numeric_limits<T>::digits + 2];
  return std::string(buffer, std::to_chars(buffer, std::end(buffer), value, base).ptr);
}

locale_t UnicodeRules() {
  static const locale_t rules = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  return rules;
}

}  // namespace

int8_t JByte::ParseByte(const String& text, int radix) { return ParseInteger<int8_t>(text, radix); }

int16_t JShort::ParseShort(const String& text, int radix) {
  return ParseInteger<int16_t>(text, radix);
}

int JInteger::ParseInt(const String& text, int radix) { return ParseInteger<int>(text, radix); }

std::optional<int> JInteger::TryParseInt(const String& text, int radix) {
  int value = 0;
  // Malformed and out-of-range text give the same empty answer.
  if (ReadInteger(text, radix, value) != std::errc()) return std::nullopt;
  return value;
}

// Widening to 64 bits keeps the value, so the sign is written as a minus rather than as a bit
// pattern.
String JInteger::ToString(int value, int radix) { return JLong::ToString(value, radix); }
// Conversion to uint32_t keeps the 32 bits, so a negative value shows its two's complement form,
// which ParseInt with radix 16 reads back.
String JInteger::ToHexString(int value) { return Digits<uint32_t>(value, kHexadecimal); }
String JInteger::ToOctalString(int value) { return Digits<uint32_t>(value, 8); }
String JInteger::ToBinaryString(int value) { return Digits<uint32_t>(value, 2); }

int64_t JLong::ParseLong(const String& text, int radix) {
  return ParseInteger<int64_t>(text, radix);
}

String JLong::ToString(int64_t value, int radix) {
  // A radix other than 16 writes decimal, as in parsing: 5 with radix 2 is "5".
  return Digits(value, radix == kHexadecimal ? kHexadecimal : 10);
}

float JFloat::ParseFloat(const String& text) { return ParseReal<float>(text); }
double JDouble::ParseDouble(const String& text) { return ParseReal<double>(text); }

bool JCharacter::IsDigit(char16_t unit) {
  // Every script's ten digits follow its zero.
  static constexpr char16_t kZeros[] = {
      0x0030, 0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6,
      0x0C66, 0x0CE6, 0x0D66, 0x0DE6, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x1090, 0x17E0,
      0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50, 0x1BB0, 0x1C40, 0x1C50, 0xA620,
      0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10};
  // U+0665 counts as a digit because it lies within the ten units that start at 0x0660.
  return std::ranges::any_of(kZeros, [unit](int zero) { return unit >= zero && unit < zero + 10; });
}

bool JCharacter::IsLowerCase(char16_t unit) { return iswlower_l(unit, UnicodeRules()); }
bool JCharacter::IsUpperCase(char16_t unit) { return iswupper_l(unit, UnicodeRules()); }
char16_t JCharacter::ToLowerCase(char16_t unit) { return towlower_l(unit, UnicodeRules()); }
char16_t JCharacter::ToUpperCase(char16_t unit) { return towupper_l(unit, UnicodeRules()); }

}  // namespace fw
