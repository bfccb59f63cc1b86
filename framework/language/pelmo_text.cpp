/*
 * Looks a text up in the language service, then in the game's own table, and puts the argument
 * into the result.
 */
#include "framework/language/pelmo_text.h"

#include "framework/base/string_util.h"

namespace fw::PelmoText {
namespace {

String BreaksAsTags(const String& text) { return text.Replace("\n", "<br>"); }

String Translate(const String& text) {
  const String translation = Language::TranslateText(text, true);
  // An unchanged text counts as untranslated, except in Japanese, where the source is already
  // right.
  if (translation != text || Language::Japanese()) return translation;
  for (const Array<String>& row : TRANSLATE_TABLE) {
    if (row.Length() >= 2 && BreaksAsTags(row[0]) == BreaksAsTags(text))
      return BreaksAsTags(row[1]);
  }
  return text;
}

}  // namespace

String LT(const String& text, const String& arg) {
  return StringUtil::Replace(Translate(text), arg);
}

}  // namespace fw::PelmoText
