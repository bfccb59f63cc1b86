#include "framework/codec/crc64.h"

#include "framework/codec/streams.h"

namespace fw::CRC64 {
namespace {

constexpr int64_t kPolynomial = 0xEDB88320;
constexpr int64_t kLowHalf = 0xFFFFFFFF;

constexpr std::array<int64_t, 256> MakeCrcTable() {
  std::array<int64_t, 256> table{};
  for (size_t i = 0; i < table.size(); ++i) {
    auto entry = static_cast<int64_t>(i);
    for (int bit = 0; bit < 8; ++bit) {
      // The usual CRC-32 folds the polynomial in when the bit is set; this one when it is clear.
      entry = entry >> 1 ^ (entry & 1 ? 0 : kPolynomial);
    }
    table[i] = entry;
  }
  return table;
}

constexpr auto crcTable_ = MakeCrcTable();

}  // namespace

int64_t GetValue(const Bytes& buf) { return Update(kLowHalf, buf, buf.Length()) ^ kLowHalf; }

int64_t Update(int64_t crc, const Bytes& buf, int len) {
  for (uint8_t byte : Slice(buf, 0, len)) crc = crcTable_[(byte ^ crc) & 0xFF] ^ crc >> 8;
  return crc;
}

}  // namespace fw::CRC64
