#include "framework/native/list_text.h"

#include "platform/plugin/list_text.h"

namespace fw::native::StringUtil {
namespace {

constexpr std::u16string_view kEscaped = u",&@\\";

template <typename Element, typename Write>
String Join(const Array<Element>& elements, const char* separator, Write write) {
  String text = "";
  for (int i = 0; i < elements.Length(); ++i) text += (i > 0 ? separator : "") + write(elements[i]);
  return text;
}

template <typename Element, typename Read>
std::optional<Array<Element>> ReadPieces(const String& text, char16_t separator, Read read) {
  if (text.IsNull()) return std::nullopt;
  std::vector<Element> elements;
  for (const String& piece : Split(text, separator)) elements.push_back(read(piece));
  return Array<Element>(std::move(elements));
}

}  // namespace

String Escape(const String& text) {
  return text.IsNull() ? String("") : String(platform::ListText({text.Utf8()}));
}

String Unescape(const String& text) {
  if (text.IsEmpty()) return nullptr;
  const String inner = text.Substring(1, text.Length() - 2);
  std::u16string plain;
  for (int i = 0; i < inner.Length(); ++i) {
    if (kEscaped.find(inner[i]) != std::u16string_view::npos) ++i;
    if (i < inner.Length()) plain += inner[i];
  }
  return plain;
}

Array<String> Split(const String& text, char16_t separator) {
  std::vector<String> pieces;
  int start = 0;
  for (int i = 0; i < text.Length(); ++i) {
    if (text[i] == u'\\') {
      ++i;
    } else if (text[i] == separator) {
      pieces.push_back(text.Substring(start, i - start));
      start = i + 1;
    }
  }
  pieces.push_back(text.Substring(start));
  return Array<String>(std::move(pieces));
}

String GetString(const Array<String>& list) { return Join(list, ",", Escape); }

String GetString(const Array<Array<String>>& lists) {
  return Join(lists, "&", [](const auto& inner) { return GetString(inner); });
}

String GetString(const Array<Array<Array<String>>>& lists) {
  return Join(lists, "@", [](const auto& inner) { return GetString(inner); });
}

std::optional<Array<String>> GetStrArray(const String& text) {
  return ReadPieces<String>(text, u',', Unescape);
}

std::optional<Array<Array<String>>> GetStrArray2(const String& text) {
  return ReadPieces<Array<String>>(text, u'&',
                                   [](const String& piece) { return GetStrArray(piece).value(); });
}

std::optional<Array<Array<Array<String>>>> GetStrArray3(const String& text) {
  return ReadPieces<Array<Array<String>>>(
      text, u'@', [](const String& piece) { return GetStrArray2(piece).value(); });
}

}  // namespace fw::native::StringUtil
