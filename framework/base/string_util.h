// Cutting, joining, padding and decoding texts.
#pragma once

#include <ranges>
#include <span>

#include "framework/base/types.h"

namespace fw {

class InputStream;
class JarInflater;

namespace StringUtil {

// An empty text has no pieces. `trim` drops the units up to U+0020 from both ends of each piece.
// With `escape`, a backslash protects a separator and each piece goes through Escape.
Array<String> Split(const String& text, const String& sep, bool trim, bool excludeZeroLength,
                    bool escape);
// Trims, and knows no escapes.
Array<String> Split(const String& text, const String& sep, bool zeroSkip = false);
Array<int> SplitIntegers(const String& text, const String& sep);

// Resolves \t, \n and \\; any other escape is dropped.
String Escape(const String& text);

// Appends texts, numbers and (nested) lists of them, each after `sep` unless `joined` is still
// empty.
template <typename... Items>
void JoinTo(String& joined, const String& sep, const Items&... items) {
  const auto append = [&]<typename Item>(const Item& item) {
    if constexpr (std::ranges::range<Item> && !std::convertible_to<const Item&, String>) {
      for (const auto& element : item) JoinTo(joined, sep, element);
    } else {
      if (!joined.IsEmpty()) joined += sep;
      joined += item;
    }
  };
  (append(items), ...);
}

template <typename... Items>
String Join(const String& sep, const Items&... items) {
  String joined = "";
  JoinTo(joined, sep, items...);
  return joined;
}

// Also replaces the occurrences that a replacement forms ("aab" with "ab" to "b" is "b"), unless
// newStr contains oldStr. A null argument changes nothing.
String Replace(const String& value, const String& oldStr, const String& newStr);

// Fills "<0>", "<1>", ... with the translations of the tab-separated `args`.
String Replace(const String& value, const String& args);

// Pads to a width of `len` UTF-8 bytes. `left` aligns left, so that the padding follows.
String FormatString(const String& value, int len, char16_t padding = u' ', bool left = false);

// Visible ASCII becomes full-width.
String ToWideString(const String& text);

// "UTF-8" when the bytes are well-formed as that, otherwise "Shift_JIS".
String GetCode(std::span<const uint8_t> bytes);
String GetString(std::span<const uint8_t> bytes);

// The untrimmed lines of a UTF-8 text; nothing when the archive has no such entry.
// These two are defined beside the streams, in framework/codec.
Array<String> LoadStringArray(InputStream& stream, bool zeroSkip = false);
std::optional<Array<String>> LoadStringArray(JarInflater& jar, const String& fileName,
                                             bool zeroSkip = false);

}  // namespace StringUtil
}  // namespace fw
