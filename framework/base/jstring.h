// Texts from bytes in a named encoding, and from values.
#pragma once

#include <span>

#include "framework/base/types.h"

namespace fw::JString {

String New();

// In UTF-8 a malformed sequence becomes U+FFFD. An unknown encoding is an ArgumentException.
String New(std::span<const uint8_t> bytes, const String& encoding = "UTF-8");
String New(std::span<const uint8_t> bytes, int offset, int length,
           const String& encoding = "UTF-8");

// An unmapped code becomes U+0000; a lead byte at the end is an IndexOutOfRangeException.
String GetSJIS(std::span<const uint8_t> bytes, int offset, int length);

// The unit of a code of code page 932, or 0.
char16_t GetUnicode(uint16_t sjis);

template <typename T>
String ValueOf(const T& value) {
  if constexpr (std::is_arithmetic_v<T>) {
    return String::ValueOf(value);
  } else if constexpr (std::convertible_to<const T&, String>) {
    const String text = value;
    return text.IsNull() ? "null" : text;
  } else if constexpr (requires { value->ToString(); }) {
    return value ? value->ToString() : "null";
  } else {
    return value.ToString();
  }
}

String ValueOf(const Array<char16_t>& units);
String ValueOf(const Array<char16_t>& units, int offset, int count);

}  // namespace fw::JString
