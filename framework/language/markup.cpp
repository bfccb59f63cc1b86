/*
 * Finds and rewrites the inline tags of a text by plain searches, without a parser. The colour
 * functions share one walker and differ only in how they map a single value; a value with
 * characters they do not expect stays as it is. No state is kept between calls.
 */
#include "framework/language/markup.h"

#include <fmt/format.h>

#include "framework/base/boxed_values.h"
#include "framework/language/language.h"

namespace fw::Language {
namespace {

constexpr int kColourOpenerLength = 4;  // "<co="
constexpr int kComponents = 3;

// An empty text does not qualify, so a caller that goes on to parse has at least one character.
bool ConsistsOf(const String& text, std::u16string_view units) {
  return !text.IsEmpty() && text.View().find_first_not_of(units) == units.npos;
}

// Passes the value of every colour tag through `rewrite`.
template <typename Rewrite>
String RewriteColours(const String& text, Rewrite rewrite) {
  // `done` is the end of what has been copied, and rests on the ">" so that it is copied with the
  // next stretch. In "<co=FF>A" the value runs from 4 to 6, and ">A" follows at the end. A tag
  // without ">" stops the walk and is copied unchanged.
  String result = "";
  int done = 0;
  for (int tag = text.IndexOf("<co="); tag >= 0; tag = text.IndexOf("<co=", done)) {
    const int start = tag + kColourOpenerLength;
    const int end = text.IndexOf(u'>', start);
    if (end < 0) break;
    result += text.Substring(done, start - done) + rewrite(text.Substring(start, end - start));
    done = end;
  }
  return result + text.Substring(done);
}

}  // namespace

// Appends the closing tags that a text lacks: "<co=ff0000><si=2>Hi</si>" gains "</co>". A closer
// without an opener before it is ignored.
String AdjustMacroScope(const String& src) {
  Vector<String> closers;
  for (int at = src.IndexOf(u'<'); at >= 0; at = src.IndexOf(u'<', at + 1)) {
    const String rest = src.Substring(at);
    for (const String name : {"co", "si", "st"}) {
      const String closer = "</" + name + ">";
      if (rest.StartsWith("<" + name + "=")) closers.Add(closer);
      if (rest.StartsWith(closer) && closers.Contains(closer)) {
        closers.RemoveElementAt(closers.LastIndexOf(closer));
      }
    }
  }
  String closed = src;
  for (const String& closer : closers) closed += closer;
  return closed;
}

namespace markup {

String BackslashesAsYen(const String& text) { return text.Replace(u"\\", u"¥"); }

String LeadingPositionTag(const String& text) {
  // For an unclosed tag IndexOf gives -1, hence length 0, the same empty answer as for no tag.
  return text.Substring(0, text.View().starts_with(u"<po=") ? text.IndexOf(u'>') + 1 : 0);
}

String TrailingClosingTag(const String& text) {
  const int start = text.View().ends_with(u'>') ? text.LastIndexOf("</") : -1;
  if (start < 0) return "";
  const String tag = text.Substring(start);
  const String name = tag.Substring(2, tag.Length() - 3);
  // The test for letters rejects a "</" that belongs to an earlier tag: "</co>a>" gives the name
  // "co>a".
  return ConsistsOf(name, u"abcdefghijklmnopqrstuvwxyz") ? tag : "";
}

String LowerCaseColours(const String& text) {
  return RewriteColours(text, [](const String& value) {
    return ConsistsOf(value, u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ") ? value.ToLower() : value;
  });
}

String HexadecimalColours(const String& text) {
  return RewriteColours(text, [](const String& value) {
    const Array<String> components = value.Split(u',');
    if (components.Length() != kComponents || !ConsistsOf(value, u"0123456789, \t")) return value;
    String digits;
    for (const String& component : components) {
      // Two digits for each component keep the positions fixed: 0,112,255 becomes "00", "70",
      // "ff".
      digits += fmt::format("{:02x}", JInteger::ParseInt(component.Trim()));
    }
    return digits;
  });
}

String DecimalColours(const String& text) {
  return RewriteColours(text, [](const String& value) {
    // Upper-case digits do not pass, so LowerCaseColours has to run first for such a value.
    if (!ConsistsOf(value, u"0123456789abcdef")) return value;
    const auto component = [&](int i) { return JInteger::ParseInt(value.Substring(2 * i, 2), 16); };
    // The first comma must be a String: an int plus a plain literal would be pointer arithmetic.
    return component(0) + String(",") + component(1) + "," + component(2);
  });
}

}  // namespace markup
}  // namespace fw::Language
