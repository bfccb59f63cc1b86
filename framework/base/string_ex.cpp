/*
 * Checks a text for null, then hands it to String's own operations or to TextEncoding, turning an
 * end index into a length on the way. Present is the gate: it throws on null and otherwise passes
 * the same reference on. EqualsIgnoreCase goes around it, since null is a valid operand there.
 */
#include "framework/base/string_ex.h"

#include "framework/base/text_encoding.h"

namespace fw::StringEx {
namespace {

const String& Present(const String& str) {
  if (str.IsNull()) ThrowNullReference();
  return str;
}

}  // namespace

int Length(const String& str) { return Present(str).Length(); }

char16_t CharAt(const String& str, int index) { return Present(str)[index]; }

int IndexOf(const String& str, int ch, int fromIndex) {
  return Present(str).IndexOf(static_cast<char16_t>(ch), fromIndex);
}

int LastIndexOf(const String& str, int ch) {
  return Present(str).LastIndexOf(static_cast<char16_t>(ch));
}

int LastIndexOf(const String& str, int ch, int fromIndex) {
  // The unit at fromIndex itself takes part, hence the + 1 below: in "abab", 'b' from 2 is sought
  // in "aba" and found at 1.
  CheckIndex(fromIndex, Length(str));
  return LastIndexOf(str.Substring(0, fromIndex + 1), ch);
}

String SubstringJ(const String& str, int beginIndex) { return Present(str).Substring(beginIndex); }

String SubstringJ(const String& str, int beginIndex, int endIndex) {
  return Present(str).Substring(beginIndex, endIndex - beginIndex);
}

bool StartsWith(const String& str, const String& prefix, int offset) {
  const int length = Length(str);
  // An empty prefix matches at whatever offset, even past the end, as the loop never runs.
  for (const char16_t unit : Present(prefix)) {
    if (offset >= length || str[offset++] != unit) return false;
  }
  return true;
}

bool EqualsIgnoreCase(const String& str, const String& other) {
  if (str.IsNull() || other.IsNull()) return str.IsNull() == other.IsNull();
  return str.Length() == other.Length() && str.ToLower() == other.ToLower();
}

String ToLowerCase(const String& str) { return Present(str).ToLower(); }

String ToUpperCase(const String& str) { return Present(str).ToUpper(); }

Bytes GetBytes(const String& str, const String& encoding) {
  return TextEncoding::Encode(Present(str), encoding);
}

}  // namespace fw::StringEx
