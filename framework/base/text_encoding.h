// Conversion between texts and bytes in the encodings that the system knows by name.
#pragma once

#include <span>

#include "framework/base/types.h"

namespace fw::TextEncoding {

inline constexpr const char* kUtf8 = "UTF-8";
inline constexpr const char* kShiftJis = "Shift_JIS";

// Both throw ArgumentException for an unknown encoding. What cannot be converted becomes U+FFFD in
// a text and '?' in bytes.
String Decode(std::span<const uint8_t> bytes, const String& encoding);
Bytes Encode(const String& text, const String& encoding);

bool IsWellFormedUtf8(std::span<const uint8_t> bytes);

// The unit of every code of code page 932, by code; 0 where it has none or a user-defined one.
const Array<char16_t>& ShiftJisTable();

}  // namespace fw::TextEncoding
