// String operations whose ranges are given by their end, not their length. Unlike String's own,
// they refuse a null text.
#pragma once

#include "framework/base/types.h"

namespace fw::StringEx {

int Length(const String& str);
char16_t CharAt(const String& str, int index);
int IndexOf(const String& str, int ch, int fromIndex = 0);
int LastIndexOf(const String& str, int ch);
int LastIndexOf(const String& str, int ch, int fromIndex);
String SubstringJ(const String& str, int beginIndex);
String SubstringJ(const String& str, int beginIndex, int endIndex);
bool StartsWith(const String& str, const String& prefix, int offset);
bool EqualsIgnoreCase(const String& str, const String& other);  // Two null texts are equal.
String ToLowerCase(const String& str);
String ToUpperCase(const String& str);

// What the encoding cannot express becomes '?'. An unknown encoding is an ArgumentException.
Bytes GetBytes(const String& str, const String& encoding = "UTF-8");

}  // namespace fw::StringEx
