// JInteger and its kin: a value in an object, and the parsing and formatting of its type.
// Parsing ignores the process locale. It throws ArgumentNullException for a null text,
// FormatException for a malformed one and OverflowException for a value that does not fit.
// Radix 16 reads a bit pattern ("FFFFFFFF" is -1); every other radix means decimal.
#pragma once

#include <cmath>
#include <limits>

#include "framework/base/types.h"

namespace fw {

template <typename T>
class Boxed {
 public:
  static constexpr T MAX_VALUE = std::numeric_limits<T>::max();
  static constexpr T MIN_VALUE = std::numeric_limits<T>::lowest();

  constexpr Boxed(T value) : value_(value) {}
  constexpr operator T() const { return value_; }

  // Boxes of different types are never equal.
  template <typename U>
  constexpr bool Equals(const Boxed<U>& other) const {
    return std::is_same_v<T, U> && value_ == static_cast<U>(other);
  }
  int GetHashCode() const { return static_cast<int>(std::hash<T>()(value_)); }
  String ToString() const { return String::ValueOf(value_); }

 private:
  T value_;
};

struct JBoolean : Boxed<bool> {
  using Boxed::Boxed;
  constexpr bool BooleanValue() const { return *this; }
};

struct JByte : Boxed<int8_t> {
  using Boxed::Boxed;
  constexpr int8_t ByteValue() const { return *this; }
  static int8_t ParseByte(const String& text, int radix = 10);
};

struct JCharacter : Boxed<char16_t> {
  using Boxed::Boxed;
  constexpr char16_t CharValue() const { return *this; }
  static bool IsDigit(char16_t unit);  // Of any script.
  static bool IsLowerCase(char16_t unit);
  static bool IsUpperCase(char16_t unit);
  static char16_t ToLowerCase(char16_t unit);
  static char16_t ToUpperCase(char16_t unit);
};

struct JShort : Boxed<int16_t> {
  using Boxed::Boxed;
  constexpr int16_t ShortValue() const { return *this; }
  static int16_t ParseShort(const String& text, int radix = 10);
};

struct JInteger : Boxed<int> {
  using Boxed::Boxed;
  using Boxed::ToString;
  constexpr int IntValue() const { return *this; }
  static int ParseInt(const String& text, int radix = 10);
  static std::optional<int> TryParseInt(const String& text, int radix = 10);
  static JInteger ValueOf(const String& text, int radix = 10) { return ParseInt(text, radix); }
  static String ToString(int value, int radix = 10);  // -255 is "-ff".

  // The bit pattern, without leading zeros: -1 is "ffffffff".
  static String ToHexString(int value);
  static String ToOctalString(int value);
  static String ToBinaryString(int value);
};

struct JLong : Boxed<int64_t> {
  using Boxed::Boxed;
  using Boxed::ToString;
  constexpr int64_t LongValue() const { return *this; }
  static int64_t ParseLong(const String& text, int radix = 10);
  static String ToString(int64_t value, int radix = 10);
};

template <typename T>
struct BoxedReal : Boxed<T> {
  static constexpr T NaN = std::numeric_limits<T>::quiet_NaN();
  static constexpr T POSITIVE_INFINITY = std::numeric_limits<T>::infinity();
  static constexpr T NEGATIVE_INFINITY = -POSITIVE_INFINITY;

  using Boxed<T>::Boxed;
  using Boxed<T>::ToString;
  bool IsNaN() const { return IsNaN(*this); }
  bool IsInfinite() const { return IsInfinite(*this); }
  static bool IsNaN(T value) { return std::isnan(value); }
  static bool IsInfinite(T value) { return std::isinf(value); }
  static String ToString(T value) { return String::ValueOf(value); }
};

struct JFloat : BoxedReal<float> {
  using BoxedReal::BoxedReal;
  constexpr float FloatValue() const { return *this; }
  static float ParseFloat(const String& text);
  static JFloat ValueOf(const String& text) { return ParseFloat(text); }
};

struct JDouble : BoxedReal<double> {
  using BoxedReal::BoxedReal;
  constexpr double DoubleValue() const { return *this; }
  static double ParseDouble(const String& text);
  static JDouble ValueOf(const String& text) { return ParseDouble(text); }
};

}  // namespace fw
