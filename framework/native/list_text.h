// The text in which the plug-in returns lists: quoted elements between commas, where a null one is
// written as nothing. Lists of lists are joined with '&', and lists of those with '@'.
#pragma once

#include <optional>

#include "framework/base/types.h"

namespace fw::native::StringUtil {

String Escape(const String& text);
String Unescape(const String& text);
// A backslash makes the next character ordinary. The pieces keep their escapes.
Array<String> Split(const String& text, char16_t separator);

String GetString(const Array<String>& list);
String GetString(const Array<Array<String>>& lists);
String GetString(const Array<Array<Array<String>>>& lists);

// Nothing for a null text.
std::optional<Array<String>> GetStrArray(const String& text);
std::optional<Array<Array<String>>> GetStrArray2(const String& text);
std::optional<Array<Array<Array<String>>>> GetStrArray3(const String& text);

}  // namespace fw::native::StringUtil
