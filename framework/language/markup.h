#pragma once

// What translation needs to know of the inline markup: one text may be written with its tags in
// several ways, and must find its translation in each.

#include "framework/base/types.h"

namespace fw::Language::markup {

// The phones drew a backslash as a yen sign, and the texts are written for them.
String BackslashesAsYen(const String& text);

// The "<po=...>" that the text begins with, or the empty text.
String LeadingPositionTag(const String& text);
// The "</xx>" that the text ends with, or the empty text.
String TrailingClosingTag(const String& text);

// "<co=0070FF>" becomes "<co=0070ff>".
String LowerCaseColours(const String& text);
// Between "<co=0,112,255>" and "<co=0070ff>". These throw on a malformed colour.
String HexadecimalColours(const String& text);
String DecimalColours(const String& text);

}  // namespace fw::Language::markup
