/*
 * Builds strings from byte ranges and from UTF-16 units. Shift JIS is decoded here, code by code
 * through a table, and other encodings go to TextEncoding::Decode. Ranges pass through Slice,
 * which checks them before any element is read.
 */
#include "framework/base/jstring.h"

#include "framework/base/jsystem.h"
#include "framework/base/string_ex.h"
#include "framework/base/text_encoding.h"

namespace fw::JString {
namespace {

// The extensions behind the lead bytes from 0xED on are not read as pairs.
bool IsLeadByte(uint8_t byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xEA);
}

template <typename T>
std::span<const T> Slice(std::span<const T> all, int offset, int length) {
  // Must come first, because subspan does not check its arguments.
  JSystem::CheckRange(offset, length, all.size());
  return all.subspan(offset, length);
}

}  // namespace

String New() { return ""; }

String New(std::span<const uint8_t> bytes, const String& encoding) {
  return New(bytes, 0, static_cast<int>(bytes.size()), encoding);
}

String New(std::span<const uint8_t> bytes, int offset, int length, const String& encoding) {
  if (StringEx::EqualsIgnoreCase(encoding, TextEncoding::kShiftJis)) {
    return GetSJIS(bytes, offset, length);
  }
  return TextEncoding::Decode(Slice(bytes, offset, length), encoding);
}

String GetSJIS(std::span<const uint8_t> bytes, int offset, int length) {
  // From here on bytes starts at the offset, so the loop counts from 0.
  bytes = Slice(bytes, offset, length);
  std::u16string units;
  for (int at = 0; at < length;) {
    uint16_t code = bytes[at++];
    if (IsLeadByte(code)) {
      // A lead byte that ends the slice throws, even if the caller's array goes on behind it.
      CheckIndex(at, bytes.size());
      // The lead byte becomes the high half: 0x82 and 0xA0 make 0x82A0.
      code = code << 8 | bytes[at++];
    }
    units += GetUnicode(code);
  }
  return units;
}

char16_t GetUnicode(uint16_t sjis) { return TextEncoding::ShiftJisTable()[sjis]; }

String ValueOf(const Array<char16_t>& units) { return ValueOf(units, 0, units.Length()); }

String ValueOf(const Array<char16_t>& units, int offset, int count) {
  const auto slice = Slice<char16_t>(units, offset, count);
  return std::u16string(slice.begin(), slice.end());
}

}  // namespace fw::JString
