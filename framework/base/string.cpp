/*
 * Converts text between UTF-8 and UTF-16 and carries out the searching, cutting and joining of
 * String. Positions and lengths count UTF-16 units, so a character above U+FFFF takes two.
 * FromUtf8 reads code points through DecodeUtf8, and Utf8 writes them through AppendUtf8. A String
 * built from units is not null, even if it is empty or came from a null one.
 */
#include "framework/base/string.h"

#include <locale.h>
#include <wctype.h>

#include <charconv>
#include <cmath>
#include <ostream>

#include "framework/base/array.h"
#include "framework/base/errors.h"

namespace fw {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogatesEnd = 0xE000;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

bool IsSurrogate(char32_t code) { return code >= kHighSurrogates && code < kSurrogatesEnd; }
bool IsHighSurrogate(char32_t code) { return IsSurrogate(code) && code < kLowSurrogates; }
bool IsLowSurrogate(char32_t code) { return IsSurrogate(code) && code >= kLowSurrogates; }

// Takes at least one byte, so that the caller's loop comes to an end. A byte that does not
// continue the sequence is left for the next call: E3 81 41 gives U+FFFD and then "A".
char32_t DecodeUtf8(std::string_view utf8, size_t& at) {
  const auto lead = static_cast<uint8_t>(utf8[at++]);
  if (lead < 0x80) return lead;
  // 80 to BF only continue a sequence, C0 and C1 could only begin overlong forms, and leads above
  // F4 lie past the last code point.
  if (lead < 0xC2 || lead > 0xF4) return kReplacement;

  const int trailing = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  // The mask keeps 5, 4 or 3 bits of the lead for 1, 2 or 3 trailing bytes. E3 81 82 runs 3, 0xC1,
  // 0x3042.
  char32_t code = lead & (0x3F >> trailing);
  for (int i = 0; i < trailing; ++i) {
    if (at == utf8.size() || (utf8[at] & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (utf8[at++] & 0x3F);
  }
  // The smallest code that needs each length. E0 80 AF would decode to 0x2F, below 0x800, and is
  // refused as overlong.
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, kFirstSupplementary};
  const bool wellFormed = code >= kSmallest[trailing] && code <= kLastCodePoint;
  return wellFormed && !IsSurrogate(code) ? code : kReplacement;
}

void AppendUtf8(std::string& utf8, char32_t code) {
  const int trailing = code < 0x80 ? 0 : code < 0x800 ? 1 : code < kFirstSupplementary ? 2 : 3;
  constexpr uint8_t kLeadMarks[] = {0, 0xC0, 0xE0, 0xF0};
  // The product binds before the shift: U+3042 has two trailing bytes, so its top bits, 3, join E0
  // as E3.
  utf8 += static_cast<char>(kLeadMarks[trailing] | code >> 6 * trailing);
  for (int i = trailing - 1; i >= 0; --i) utf8 += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

bool IsWhiteSpace(char16_t unit) {
  constexpr std::u16string_view kSpaces =
      u"\t\n\v\f\r \u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
  return kSpaces.find(unit) != kSpaces.npos || (unit >= u'\u2000' && unit <= u'\u200A');
}

int FoundAt(size_t position) {
  return position == std::u16string::npos ? -1 : static_cast<int>(position);
}

String FormatGeneral(double value, int digits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Catches negative zero as well, which would otherwise print as "-0".
  if (value == 0) return "0";
  char buffer[32];
  const auto written =
      std::to_chars(buffer, std::end(buffer), value, std::chars_format::general, digits);
  // Upper case is for the exponent: 1e+20 becomes 1E+20.
  return String(std::string(buffer, written.ptr)).ToUpper();
}

// Case is mapped by Unicode's rules, not by the process locale.
std::u16string MapCase(std::u16string units, wint_t (*map)(wint_t, locale_t)) {
  static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  // Units are mapped one at a time, so the length of the text does not change.
  for (char16_t& unit : units) unit = static_cast<char16_t>(map(unit, unicode));
  return units;
}

}  // namespace

String::String(const char* utf8) {
  // A null pointer leaves the String null, while "" makes it empty but not null.
  if (utf8) *this = FromUtf8(utf8);
}

String String::FromUtf8(std::string_view utf8) {
  std::u16string units;
  units.reserve(utf8.size());
  for (size_t at = 0; at < utf8.size();) {
    const char32_t code = DecodeUtf8(utf8, at);
    if (code < kFirstSupplementary) {
      units += static_cast<char16_t>(code);
    } else {
      // Ten bits go into each half: U+1F600 less 0x10000 is 0xF600, which gives D83D and DE00. The
      // low half needs no subtraction, as 0x10000 has no bits there.
      units += static_cast<char16_t>(kHighSurrogates + ((code - kFirstSupplementary) >> 10));
      units += static_cast<char16_t>(kLowSurrogates + (code & 0x3FF));
    }
  }
  return units;
}

std::string String::Utf8() const {
  std::string utf8;
  utf8.reserve(units_.size());
  for (size_t at = 0; at < units_.size(); ++at) {
    char32_t code = units_[at];
    if (IsHighSurrogate(code) && at + 1 < units_.size() && IsLowSurrogate(units_[at + 1])) {
      code = kFirstSupplementary + ((code & 0x3FF) << 10 | (units_[++at] & 0x3FF));
    }
    AppendUtf8(utf8, IsSurrogate(code) ? kReplacement : code);
  }
  return utf8;
}

// A float is widened to double on the way, and 7 digits hide what that brings out: 0.1f would show
// as 0.100000001490116 with 15.
String String::ValueOf(float value) { return FormatGeneral(value, kFloatDigits); }
String String::ValueOf(double value) { return FormatGeneral(value, kDoubleDigits); }

char16_t String::operator[](int index) const {
  CheckIndex(index, units_.size());
  return units_[index];
}

String String::Substring(int start) const { return Substring(start, Length() - start); }

String String::Substring(int start, int length) const {
  // The start may equal the length, which gives an empty text. It is checked first because the
  // next line subtracts it from the size.
  CheckIndex(start, units_.size() + 1);
  CheckIndex(length, units_.size() - start + 1);
  return units_.substr(start, length);
}

int String::IndexOf(char16_t unit, int from) const {
  CheckIndex(from, units_.size() + 1);
  return FoundAt(units_.find(unit, from));
}

int String::IndexOf(const String& text, int from) const {
  CheckIndex(from, units_.size() + 1);
  return FoundAt(units_.find(text.units_, from));
}

int String::LastIndexOf(char16_t unit) const { return FoundAt(units_.rfind(unit)); }
int String::LastIndexOf(const String& text) const { return FoundAt(units_.rfind(text.units_)); }

Array<String> String::Split(char16_t separator) const { return Split(String(separator, 1)); }

Array<String> String::Split(const String& separator) const {
  // An empty separator is found at every position without moving `start`, so the loop below would
  // never end.
  if (separator.IsEmpty()) return {*this};
  std::vector<String> pieces;
  int start = 0;
  // After a separator at the very end, `start` equals the length, which IndexOf accepts; the last
  // piece is then empty.
  for (int found = IndexOf(separator); found >= 0; found = IndexOf(separator, start)) {
    pieces.push_back(Substring(start, found - start));
    start = found + separator.Length();
  }
  pieces.push_back(Substring(start));
  return Array<String>(std::move(pieces));
}

String String::Replace(const String& oldText, const String& newText) const {
  if (oldText.IsEmpty()) return *this;
  String result = *this;
  // The search resumes behind the inserted text, so newText may contain oldText: replacing "a" by
  // "aa" in "aba" gives "aabaa".
  for (size_t at = units_.find(oldText.units_); at != units_.npos;
       at = result.units_.find(oldText.units_, at + newText.units_.size())) {
    result.units_.replace(at, oldText.units_.size(), newText.units_);
  }
  return result;
}

String String::Trim() const {
  std::u16string_view kept = units_;
  while (!kept.empty() && IsWhiteSpace(kept.front())) kept.remove_prefix(1);
  while (!kept.empty() && IsWhiteSpace(kept.back())) kept.remove_suffix(1);
  return std::u16string(kept);
}

String String::PadLeft(int width, char16_t filler) const {
  // A text longer than the width gives a negative count, which makes an empty filler, so nothing
  // is cut off.
  return String(filler, width - Length()) + *this;
}

String String::PadRight(int width, char16_t filler) const {
  return *this + String(filler, width - Length());
}

String String::ToLower() const { return MapCase(units_, towlower_l); }
String String::ToUpper() const { return MapCase(units_, towupper_l); }

String& String::operator+=(const String& tail) {
  units_ += tail.units_;
  // Joining ends nullness even when the tail is empty or null itself.
  null_ = false;
  return *this;
}

std::ostream& operator<<(std::ostream& out, const String& text) { return out << text.Utf8(); }

void PrintTo(const String& text, std::ostream* out) {
  *out << (text.IsNull() ? String("null") : "\"" + text + "\"");
}

}  // namespace fw
