/*
 * Joins, formats, parses and describes texts, keeping no state between calls. ToString2 builds its
 * list through Join, and FormatWith turns the format library's error into the game's own
 * FormatException, so callers need to know only that type.
 */
#include "game/core/extensions.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "framework/base/boxed_values.h"
#include "framework/base/log.h"

namespace game {

String StringExtension::Join(const Array<String>& source, const String& separator) {
  String joined = "";
  // The separator goes before each element but the first: "a" and "b" with ", " give "a, b", and
  // an empty array gives "".
  for (int i = 0; i < source.Length(); ++i) joined += i == 0 ? source[i] : separator + source[i];
  return joined;
}

String StringExtension::FormatWith(const String& source, const Array<String>& args) {
  fmt::dynamic_format_arg_store<fmt::format_context> values;
  // Arguments are stored as text, so a numeric specifier such as "{0:d}" throws, as does an index
  // past the last argument.
  for (const String& arg : args) values.push_back(arg.Utf8());
  try {
    return fmt::vformat(source.Utf8(), values);
  } catch (const fmt::format_error& error) {
    throw FormatException(error.what());
  }
}

int StringExtension::Parse(const String& source) { return JInteger::ParseInt(source); }

void StringExtension::Println(const String& source) { Log::Println(source); }

String StringExtension::SeparateUpperCase(const String& source) {
  // The first character is copied untested, so a leading capital gets no space before it. Each
  // later capital does: "ABC" becomes "A B C".
  String separated = String::ValueOf(source[0]);
  for (const char16_t character : source.Substring(1)) {
    if (JCharacter::IsUpperCase(character)) separated += " ";
    separated += character;
  }
  return separated;
}

String StringExtension::HeadToLowerCase(const String& source) {
  if (source.IsEmpty()) return source;
  return JCharacter::ToLowerCase(source[0]) + source.Substring(1);
}

String ObjectExtension::ToString2(const String& typeName,
                                  const Array<std::pair<String, String>>& fields,
                                  const String& removeNameStr) {
  Vector<String> described;
  for (const auto& [name, value] : fields) described.AddElement(name + " : " + value);
  // An empty removeNameStr skips Replace, so no search for an empty text is made.
  const String shortName = removeNameStr.IsEmpty() ? typeName : typeName.Replace(removeNameStr, "");
  return shortName + " (" + StringExtension::Join(described.ToArray(), ", ") + ")";
}

void XmlElementExtension::SetAttribute(Attributes& element, const String& name, float value,
                                       const String& format) {
  int decimals = 0;
  if (format.ToUpper().StartsWith("F")) {
    decimals = JInteger::ParseInt(format.Substring(1));
  } else if (format.Contains(u'.')) {
    // Counts the characters after the point: "0.00" has length 4 and its point at 1, so 4 - 1 - 1
    // = 2. A format of neither kind leaves 0 decimals.
    decimals = format.Length() - format.IndexOf(u'.') - 1;
  }
  element[name] = fmt::format("{:.{}f}", value, decimals);
}

}  // namespace game
