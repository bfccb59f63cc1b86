#include "framework/base/url_coder.h"

#include "framework/base/boxed_values.h"
#include "framework/base/text_encoding.h"

namespace fw {
namespace {

constexpr std::u16string_view kUnescaped = u"*-._";
constexpr int kEscapeDigits = 2;

String Escape(char16_t unit, const String& encoding) {
  String escapes = "";
  for (const uint8_t byte : TextEncoding::Encode(String(unit, 1), encoding)) {
    escapes += "%" + JInteger::ToHexString(byte).ToUpper().PadLeft(kEscapeDigits, u'0');
  }
  return escapes;
}

}  // namespace

String URLEncoder::Encode(const String& text, const String& encoding) {
  if (text.IsNull()) ThrowNullReference();
  const String space = Escape(u' ', encoding);
  String encoded = "";
  for (const char16_t unit : text) {
    const bool stays = kUnescaped.find(unit) != kUnescaped.npos;
    const String written = stays ? String(unit, 1) : Escape(unit, encoding);
    encoded += written == space ? "+" : written;
  }
  return encoded;
}

String URLDecoder::Decode(const String& text, const String& encoding) {
  if (text.IsNull()) ThrowNullReference();
  const String escaped = text.Replace("+", Escape(u' ', encoding));
  std::vector<uint8_t> bytes;
  for (int at = 0; at < escaped.Length();) {
    if (escaped[at] == u'%') {
      bytes.push_back(JByte::ParseByte(escaped.Substring(at + 1, kEscapeDigits).Trim(), 16));
      at += 1 + kEscapeDigits;
    } else {
      const int percent = escaped.IndexOf(u'%', at);
      const int end = percent < 0 ? escaped.Length() : percent;
      const Bytes plain = TextEncoding::Encode(escaped.Substring(at, end - at), encoding);
      bytes.insert(bytes.end(), plain.begin(), plain.end());
      at = end;
    }
  }
  return TextEncoding::Decode(bytes, encoding);
}

}  // namespace fw
