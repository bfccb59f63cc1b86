// A decimal number with exactly two places, held as hundredths, so that sums stay exact.
// Arithmetic takes the type of its left operand. Hundredths of an int are formed in 32 bits.
#pragma once

#include <compare>
#include <cstdint>

#include "framework/base/types.h"

namespace fw {

class InputStream;
class OutputStream;

// The operands that count as an exact number of hundredths.
template <typename T>
concept WholeNumber = std::same_as<T, int> || std::same_as<T, int64_t>;

class FixedFloat {
 public:
  // Also the int factor for whole operands, so an int must lie within 21,474,836 either way for
  // its hundredths to fit.
  static constexpr int kScale = 100;

  constexpr FixedFloat() = default;
  constexpr FixedFloat(int value) : value_(value * kScale) {}
  // The parts are simply added, so a negative number needs both negative: (-1, -50) is -1.50, but
  // (-1, 50) is -0.50.
  constexpr FixedFloat(int intValue, int decimalValue) : value_(intValue * kScale + decimalValue) {}

  // Forgives a float that lies just short of its hundredth: 0.53f gives 0.53.
  constexpr FixedFloat(float value) : value_(ToLong(value * kScale + (value < 0 ? -0.1f : 0.1f))) {}
  // Does not: 0.53f gives 0.52.
  static constexpr FixedFloat Truncate(float value) { return FromValue(ToLong(value * kScale)); }

  // Goes round the int constructor, which would scale: FixedFloat(1205) is 1205.00,
  // FromValue(1205) is 12.05.
  static constexpr FixedFloat FromValue(int64_t hundredths) {
    FixedFloat number;
    number.value_ = hundredths;
    return number;
  }

  constexpr int64_t Value() const { return value_; }
  // Integer and Decimal truncate towards zero and share the sign: -150 gives -1 and -50, which add
  // up to the value again.
  constexpr int Integer() const { return static_cast<int>(value_ / kScale); }
  constexpr int Decimal() const { return static_cast<int>(value_ % kScale); }
  constexpr void SetValue(int64_t hundredths) { value_ = hundredths; }
  // Keeps the signed hundredths: SetInteger(2) on -1.50 gives 200 - 50, which is 1.50.
  constexpr void SetInteger(int whole) { value_ = int64_t{whole * kScale} + Decimal(); }
  // Replaces the signed hundredths without a range check, so 150 carries into the whole part.
  constexpr void SetDecimal(int hundredths) { value_ = value_ - Decimal() + hundredths; }

  constexpr explicit operator int() const { return Integer(); }
  constexpr explicit operator float() const { return ValueF() / kScale; }

  constexpr FixedFloat operator+(FixedFloat u) const { return FromValue(value_ + u.value_); }
  constexpr FixedFloat operator-(FixedFloat u) const { return FromValue(value_ - u.value_); }
  // The product of two hundredths is in ten-thousandths, so one scale is divided out and the rest
  // truncated: 1.50 * 0.25 is 3750 / 100 = 37, or 0.37.
  constexpr FixedFloat operator*(FixedFloat u) const {
    return FromValue(value_ * u.value_ / kScale);
  }
  // The dividend is scaled first because the two scales cancel: 1.00 / 0.25 is 10000 / 25 = 400,
  // or 4.00.
  constexpr FixedFloat operator/(FixedFloat u) const {
    return FromValue(Div(value_ * kScale, u.value_));
  }

  constexpr FixedFloat operator+(WholeNumber auto z) const { return *this + FromValue(z * kScale); }
  constexpr FixedFloat operator-(WholeNumber auto z) const { return *this - FromValue(z * kScale); }
  // A whole number carries no scale, so nothing is divided out: 1.50 * 2 is 150 * 2.
  constexpr FixedFloat operator*(WholeNumber auto z) const { return FromValue(value_ * z); }
  constexpr FixedFloat operator/(WholeNumber auto z) const { return FromValue(Div(value_, z)); }

  // The float is cut to hundredths before the sum; in the products below it keeps its full
  // precision and only the result is cut.
  constexpr FixedFloat operator+(float z) const { return *this + Truncate(z); }
  constexpr FixedFloat operator-(float z) const { return *this - Truncate(z); }
  constexpr FixedFloat operator*(float z) const { return FromValue(ToLong(ValueF() * z)); }
  constexpr FixedFloat operator/(float z) const { return FromValue(ToLong(ValueF() / z)); }

  // The hundredths are dropped before the sum: 2 + 1.50 is 3, while 1.50 + 2 is 3.50.
  template <WholeNumber T>
  friend constexpr T operator+(T z, FixedFloat w) {
    return z + w.Integer();
  }
  template <WholeNumber T>
  friend constexpr T operator-(T z, FixedFloat w) {
    return z - w.Integer();
  }
  // Here the hundredths do count, and only the result is truncated: 3 * 1.50 is 450 / 100 = 4.
  template <WholeNumber T>
  friend constexpr T operator*(T z, FixedFloat w) {
    return static_cast<T>(z * w.value_ / kScale);
  }
  template <WholeNumber T>
  friend constexpr T operator/(T z, FixedFloat w) {
    return static_cast<T>(Div(int64_t{z * kScale}, w.value_));
  }

  friend constexpr float operator+(float z, FixedFloat w) { return z + static_cast<float>(w); }
  friend constexpr float operator-(float z, FixedFloat w) { return z - static_cast<float>(w); }
  friend constexpr float operator*(float z, FixedFloat w) { return w.ValueF() * z / kScale; }
  friend constexpr float operator/(float z, FixedFloat w) { return z * kScale / w.ValueF(); }

  constexpr FixedFloat& operator++() { return *this = *this + 1; }
  constexpr FixedFloat& operator--() { return *this = *this - 1; }

  // Equality with a float truncates the float; ordering against one does not.
  constexpr auto operator<=>(const FixedFloat&) const = default;
  constexpr bool operator==(const FixedFloat&) const = default;
  constexpr std::strong_ordering operator<=>(WholeNumber auto n) const {
    return value_ <=> int64_t{n * kScale};
  }
  constexpr bool operator==(WholeNumber auto n) const { return value_ == n * kScale; }
  // Partial, because a NaN is unordered.
  constexpr std::partial_ordering operator<=>(float f) const { return ValueF() <=> f * kScale; }
  // By this rule 0.52 equals 0.53f, although 0.52 < 0.53f holds too.
  constexpr bool operator==(float f) const { return *this == Truncate(f); }

  // 1, -1, or 0 when equal or unordered.
  constexpr int CompareTo(auto other) const { return (*this > other) - (*this < other); }
  constexpr bool Equals(auto other) const { return *this == other; }
  constexpr int GetHashCode() const { return static_cast<int>(value_ ^ (value_ >> 32)); }

  String ToString() const;  // "12.05", "-0.50"

  // The hundredths as 8 bytes, big-endian.
  void Serialize(OutputStream& stream) const;
  void Deserialize(InputStream& stream);

 private:
  // A float holds every whole number only up to 16,777,216, so beyond 167,772.16 the hundredths
  // may be rounded.
  constexpr float ValueF() const { return static_cast<float>(value_); }

  int64_t value_ = 0;
};

}  // namespace fw
