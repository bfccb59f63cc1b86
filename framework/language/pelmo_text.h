#pragma once

// Translates the texts of the online screens: through the language service first, then through a
// table that a game may carry apart from its own text table.

#include "framework/language/language.h"

namespace fw::PelmoText {

// Rows of [Japanese source, translation]. This game has none.
inline Language::Table TRANSLATE_TABLE;

String LT(const String& text, const String& arg = "");
inline String LT(const String& text, int arg) { return LT(text, String::ValueOf(arg)); }

}  // namespace fw::PelmoText
