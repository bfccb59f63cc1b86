// Flag words, and two halves packed into one integer.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace fw::BitUtil {

// Whether any of `bits` is set in `value`.
constexpr bool Check(int64_t value, int64_t bits) { return (value & bits) != 0; }

template <typename T, typename Bits>
[[nodiscard]] constexpr T On(T value, Bits bits) {
  return static_cast<T>(value | static_cast<T>(bits));
}

template <typename T, typename Bits>
[[nodiscard]] constexpr T Off(T value, Bits bits) {
  return static_cast<T>(value & ~static_cast<T>(bits));
}

// The width of the arguments chooses the overload: two ints make an int64_t.
constexpr int16_t Join(uint8_t high, uint8_t low) { return static_cast<int16_t>(high << 8 | low); }
constexpr int16_t Join(int8_t high, int8_t low) {
  return Join(static_cast<uint8_t>(high), static_cast<uint8_t>(low));
}
constexpr int Join(int16_t high, int16_t low) { return high << 16 | static_cast<uint16_t>(low); }
constexpr int64_t Join(int high, int low) {
  return int64_t{high} << 32 | static_cast<uint32_t>(low);
}

// {high, low}
constexpr std::array<int8_t, 2> Split(int16_t value) {
  return {static_cast<int8_t>(value >> 8), static_cast<int8_t>(value)};
}
constexpr std::array<int16_t, 2> Split(int value) {
  return {static_cast<int16_t>(value >> 16), static_cast<int16_t>(value)};
}
constexpr std::array<int, 2> Split(int64_t value) {
  return {static_cast<int>(value >> 32), static_cast<int>(value)};
}

// No packing of int lists is defined: every list encodes as 0.
constexpr int EncodeInt(std::span<const int>) { return 0; }

}  // namespace fw::BitUtil
