#pragma once

// Numbers to bytes and back. `endian` true is big-endian, false the machine's own order.

#include <array>
#include <bit>

#include "framework/codec/streams.h"

namespace fw::EncodeUtil {

constexpr bool kBigEndian = true;
constexpr bool kLittleEndian = false;
static_assert(std::endian::native == std::endian::little);

template <typename Number>
using NumberBytes = std::array<uint8_t, sizeof(Number)>;

template <typename Number>
NumberBytes<Number> Encode(Number value, bool endian) {
  auto bytes = std::bit_cast<NumberBytes<Number>>(value);
  if (endian) std::reverse(bytes.begin(), bytes.end());
  return bytes;
}

template <typename Number>
Number Decode(NumberBytes<Number> bytes, bool endian) {
  if (endian) std::reverse(bytes.begin(), bytes.end());
  return std::bit_cast<Number>(bytes);
}

// A number's bytes as a new array, or into the front of `buffer`, which must have room for them.
template <typename Number>
struct ToByteAry {
  Bytes operator()(Number value, bool endian) const {
    const auto bytes = Encode(value, endian);
    return Bytes(bytes.begin(), bytes.end());
  }
  Bytes& operator()(Number value, Bytes& buffer, bool endian) const {
    const auto bytes = Encode(value, endian);
    std::copy(bytes.begin(), bytes.end(), Slice(buffer, 0, sizeof(Number)).begin());
    return buffer;
  }
};

// Bytes beyond the number's width are ignored; too few throw.
template <typename Number>
Number ByteAryTo(const Bytes& data, bool endian) {
  NumberBytes<Number> bytes;
  std::copy_n(Slice(data, 0, sizeof(Number)).begin(), sizeof(Number), bytes.begin());
  return Decode<Number>(bytes, endian);
}

constexpr ToByteAry<int16_t> ShortToByteAry;
constexpr ToByteAry<int32_t> IntToByteAry;
constexpr ToByteAry<int64_t> LongToByteAry;
constexpr ToByteAry<float> FloatToByteAry;
constexpr ToByteAry<double> DoubleToByteAry;
constexpr auto ByteAryToShort = ByteAryTo<int16_t>;
constexpr auto ByteAryToUShort = ByteAryTo<uint16_t>;
constexpr auto ByteAryToInt = ByteAryTo<int32_t>;
constexpr auto ByteAryToUInt = ByteAryTo<uint32_t>;
constexpr auto ByteAryToLong = ByteAryTo<int64_t>;
constexpr auto ByteAryToULong = ByteAryTo<uint64_t>;
constexpr auto ByteAryToFloat = ByteAryTo<float>;
constexpr auto ByteAryToDouble = ByteAryTo<double>;

// The first `length` bytes, reversed.
inline Bytes ConvertEndian(const Bytes& data, int length) {
  const auto front = Slice(data, 0, length);
  return Bytes(front.rbegin(), front.rend());
}

}  // namespace fw::EncodeUtil
