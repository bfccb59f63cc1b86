/*
 * Cuts texts into pieces, resolves escapes, replaces, pads and guesses encodings, working on
 * UTF-16 units. Split takes pieces off a shrinking view of the text with TakePiece, then escapes,
 * trims and filters each one. The Replace that fills placeholders builds on both Split and the
 * other Replace, so a change to either reaches it too.
 */
#include "framework/base/string_util.h"

#include "framework/base/boxed_values.h"
#include "framework/base/hooks.h"
#include "framework/base/jstring.h"
#include "framework/base/text_encoding.h"

namespace fw::StringUtil {
namespace {

using Units = std::u16string;
using View = std::u16string_view;

constexpr char16_t kBackslash = u'\\';
constexpr char16_t kFullWidthShift = 0xFEE0;

String TrimControls(View text) {
  while (!text.empty() && text.front() <= u' ') text.remove_prefix(1);
  while (!text.empty() && text.back() <= u' ') text.remove_suffix(1);
  return Units(text);
}

// Counts the backslashes at the end: an odd number leaves one that is not itself escaped. If there
// is nothing but backslashes, find_last_not_of gives npos, and npos + 1 wraps to 0, so that the
// whole length counts.
bool EndsInEscape(View text) {
  const size_t backslashes = text.size() - (text.find_last_not_of(kBackslash) + 1);
  return backslashes % 2 == 1;
}

// Takes the next piece, and its separator, off `rest`, which is left without a value after the
// last.
Units TakePiece(std::optional<View>& rest, View sep, bool escape) {
  Units piece;
  while (true) {
    const size_t found = rest->find(sep);
    const View before = rest->substr(0, found);
    piece += before;
    if (found == View::npos) {
      rest.reset();
      return piece;
    }
    // A separator at the very end leaves `rest` empty but present, so "a," still yields a last,
    // empty piece.
    rest->remove_prefix(found + sep.size());
    if (!escape || !EndsInEscape(before)) return piece;
    // The separator was protected: its backslash goes, the separator joins the piece, and the
    // search continues. With ",", the text "a\,b,c" gives "a,b" and then "c". Other backslashes
    // stay for Escape.
    piece.pop_back();
    piece += sep;
  }
}

// Nothing when the replacements feed each other without end, as "ab" to "bbaa" does in "abb".
std::optional<Units> ReplaceUntilNoneIsLeft(View value, View oldStr, View newStr) {
  constexpr size_t kMostFormedOccurrences = 10'000;
  const bool grows = newStr.size() > oldStr.size();
  Units units(value);
  size_t replaced = 0;
  for (size_t at = units.find(oldStr); at != Units::npos;) {
    // Only a growing replacement can go on forever. A shorter one uses the text up, and one of
    // equal length moves it in a single direction of the lexicographic order.
    if (grows && ++replaced > value.size() + kMostFormedOccurrences) return std::nullopt;
    units.replace(at, oldStr.size(), newStr);
    // Steps back by one unit less than oldStr, as a new occurrence may begin before the
    // replacement and end in it. This needs a non-empty oldStr, which Replace ensures.
    at = units.find(oldStr, at - std::min(at, oldStr.size() - 1));
  }
  return units;
}

int Utf8Length(const String& text) { return static_cast<int>(text.Utf8().size()); }

// These helpers treat their text as a value to work on, so a missing one is the caller's fault.
void RequireText(const String& text) {
  if (text.IsNull()) ThrowNullReference();
}

}  // namespace

Array<String> Split(const String& text, const String& sep, bool trim, bool excludeZeroLength,
                    bool escape) {
  if (text.IsEmpty()) return {};
  if (sep.IsEmpty()) throw ArgumentNullException("There is no separator.");
  std::vector<String> pieces;
  for (std::optional<View> rest = text.View(); rest;) {
    String piece = TakePiece(rest, sep.View(), escape);
    // The order matters: a tab or line feed that Escape produces at either end is trimmed as well,
    // and a piece that trimming empties can still be left out.
    if (escape) piece = Escape(piece);
    if (trim) piece = TrimControls(piece.View());
    if (!excludeZeroLength || !piece.IsEmpty()) pieces.push_back(std::move(piece));
  }
  return Array<String>(std::move(pieces));
}

Array<String> Split(const String& text, const String& sep, bool zeroSkip) {
  return Split(text, sep, true, zeroSkip, false);
}

Array<int> SplitIntegers(const String& text, const String& sep) {
  std::vector<int> numbers;
  // Empty pieces are skipped and so never reach ParseInt: "1, ,2" gives 1 and 2.
  for (const String& piece : Split(text, sep, true)) numbers.push_back(JInteger::ParseInt(piece));
  return Array<int>(std::move(numbers));
}

String Escape(const String& text) {
  RequireText(text);
  Units resolved;
  bool escaped = false;
  for (const char16_t unit : text) {
    if (escaped) {
      if (unit == u't') resolved += u'\t';
      if (unit == u'n') resolved += u'\n';
      if (unit == kBackslash) resolved += kBackslash;
    } else if (unit != kBackslash) {
      resolved += unit;
    }
    // The second backslash of a pair ends the escape instead of starting another, so two
    // backslashes and an n become a backslash and an n. A single backslash at the end of the text
    // vanishes.
    escaped = !escaped && unit == kBackslash;
  }
  return resolved;
}

String Replace(const String& value, const String& oldStr, const String& newStr) {
  if (value.IsNull() || oldStr.IsEmpty() || newStr.IsNull()) return value;
  // If newStr contained oldStr, each replacement would form the next occurrence; such a case, like
  // one that ran into the limit, gets String's own Replace instead.
  if (!newStr.Contains(oldStr)) {
    auto replaced = ReplaceUntilNoneIsLeft(value.View(), oldStr.View(), newStr.View());
    if (replaced) return std::move(*replaced);
  }
  return value.Replace(oldStr, newStr);
}

String Replace(const String& value, const String& args) {
  if (value.IsNull()) return value;
  String filled = value;
  int index = 0;
  // Empty arguments are kept, because the position of an argument is its number. As `filled` is
  // built up step by step, a "<1>" brought in by argument 0 is filled by argument 1.
  for (const String& arg : Split(args, "\t", false, false, false)) {
    const String placeHolder = String("<") + index++ + ">";
    filled = Replace(filled, placeHolder, Hooks::Get().TranslateText(arg, false));
  }
  return filled;
}

String FormatString(const String& value, int len, char16_t padding, bool left) {
  RequireText(value);
  const int missing = len - Utf8Length(value);
  if (missing <= 0) return value;
  const int padBytes = Utf8Length(String(padding, 1));
  // Rounds up to whole padding characters, so the result can be wider than `len`: "a" padded to 5
  // with a three-byte character lacks 4 bytes, gets 2 characters and ends at 7.
  const String pad(padding, (missing + padBytes - 1) / padBytes);
  return left ? value + pad : pad + value;
}

String ToWideString(const String& text) {
  RequireText(text);
  Units wide(text.View());
  for (char16_t& unit : wide) {
    // The space lies below '!' and stays as it is. '!' itself, 0x21, becomes 0xFF01.
    if (unit >= u'!' && unit <= u'~') unit += kFullWidthShift;
  }
  return wide;
}

String GetCode(std::span<const uint8_t> bytes) {
  // Plain ASCII is well-formed UTF-8 and is reported as such, though it would read much the same
  // in either encoding.
  return TextEncoding::IsWellFormedUtf8(bytes) ? TextEncoding::kUtf8 : TextEncoding::kShiftJis;
}

String GetString(std::span<const uint8_t> bytes) { return JString::New(bytes, GetCode(bytes)); }

}  // namespace fw::StringUtil
