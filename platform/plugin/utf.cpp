/*
 * Converts between UTF-8 and UTF-16 in one shared loop that replaces malformed input, and steps
 * through UTF-16 without splitting surrogate pairs.
 */
#include "platform/plugin/utf.h"

#include <cwchar>
#include <locale>

namespace platform {
namespace {

// The destructor of std::codecvt is protected, so only a derived type can be created as a
// temporary.
struct Converter : std::codecvt<char16_t, char8_t, std::mbstate_t> {};

// A UTF-16 unit needs at most 3 bytes, a pair 4 for its two units, and a byte yields at most one
// unit: the buffer suffices both ways.
constexpr size_t kMostBytesPerUnit = 3;

bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// `step` converts as far as it can; the unit at which it stops is replaced.
template <typename To, typename From, typename Step>
std::basic_string<To> Convert(std::basic_string_view<From> text,
                              std::basic_string_view<To> replacement, Step step) {
  std::basic_string<To> converted;
  std::basic_string<To> buffer(text.size() * kMostBytesPerUnit, To{});
  const From* const end = text.data() + text.size();
  for (const From* next = text.data(); next < end;) {
    std::mbstate_t state{};
    To* filled = buffer.data();
    (Converter().*step)(state, next, end, next, buffer.data(), buffer.data() + buffer.size(),
                        filled);
    converted.append(buffer.data(), filled);
    if (next == end) break;
    converted += replacement;
    // Skipping one unit guarantees progress. A three-byte character cut off after two bytes
    // becomes two replacements.
    ++next;
  }
  return converted;
}

}  // namespace

std::u16string ToUtf16(std::string_view utf8) {
  const std::u8string bytes(utf8.begin(), utf8.end());
  return Convert<char16_t, char8_t>(bytes, u"\uFFFD", &Converter::in);
}

std::string ToUtf8(std::u16string_view utf16) {
  const std::u8string bytes = Convert<char8_t, char16_t>(utf16, u8"\uFFFD", &Converter::out);
  return {bytes.begin(), bytes.end()};
}

size_t NextCharacter(std::u16string_view text, size_t position) {
  if (position >= text.size()) return text.size();
  const bool isPair = position + 1 < text.size() && IsLowSurrogate(text[position + 1]);
  return position + (isPair ? 2 : 1);
}

// The position must not exceed the text's size. With a pair at 1 and 2, position 3 goes back to 1.
size_t PreviousCharacter(std::u16string_view text, size_t position) {
  if (position == 0) return 0;
  const bool isPair = position > 1 && IsLowSurrogate(text[position - 1]);
  return position - (isPair ? 2 : 1);
}

}  // namespace platform
