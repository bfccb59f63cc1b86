/*
 * Translates a text by looking it up in tables. A cache keyed by text and argument answers first;
 * on a miss the text is normalised and tried whole, then with its line breaks as tags, and, if it
 * holds tabs, possibly piece by piece. Each try asks the game's own table, then the built-in
 * texts, then the soft labels. A failed lookup returns its input, so callers compare the two to
 * learn whether anything was found.
 */
#include "framework/base/string_util.h"
#include "framework/language/language.h"
#include "framework/language/language_state.h"
#include "framework/language/markup.h"

namespace fw::Language {
namespace {

// A table's cell cannot hold a tab, so keys spell it thus.
constexpr const char* kSpelledTab = "¥t";

String BreaksAsTags(const String& text) {
  return text.Replace("\r\n", "<br>").Replace("\n", "<br>");
}

// The result lives inside `state`, so the caller must hold the lock for as long as it uses it.
// Breaks become tags in both columns, the spelling that LookUpEitherWay tries second.
const BuiltInLookups& BuiltIn(State& state) {
  if (state.builtIn) return *state.builtIn;
  Table texts = state.pack ? state.pack->BuiltInTexts() : ToTable(BUILTIN_TRANSLATE_TABLE);
  for (Array<String>& row : texts) row = {BreaksAsTags(row[0]), BreaksAsTags(row[1])};
  const Table labels =
      state.pack ? state.pack->BuiltInSoftLabels() : ToTable(BUILTIN_SOFTLABEL_TABLE);
  return state.builtIn.emplace(MakeTextTable(texts), MakeSoftLabelTable(labels));
}

// The lookups below answer with the text itself when they find nothing.

String LookUpWhole(const String& text) {
  // "<po=1,2>Start" is looked up as "Start" and gets its tag back in front of the translation.
  const String prefix = markup::LeadingPositionTag(text);
  const String key = text.Substring(prefix.Length());
  // `found` points into the tables, so the lock must last until the text is copied.
  // TranslateSoftLabel locks again, which the recursive mutex permits.
  const LockedState state;
  const String* found = state->textTable.Find(key);
  if (!found && !Japanese()) found = BuiltIn(*state).texts.Find(key);
  return prefix + (found ? *found : TranslateSoftLabel(key));
}

// Also tries the text without the closing tags at its end, one after another.
String LookUp(const String& text) {
  String rest = text;
  String closers = "";
  // "Go</si></co>" is tried whole, then as "Go</si>", then as "Go"; a hit on the last gets
  // "</si></co>" back. Each round shortens `rest`, so the loop ends.
  while (true) {
    const String translation = LookUpWhole(rest);
    if (translation != rest) return translation + closers;
    const String closer = markup::TrailingClosingTag(rest);
    if (closer.IsEmpty()) return text;
    rest = rest.Substring(0, rest.Length() - closer.Length());
    closers = closer + closers;
  }
}

// Tries the text as it is, then with its line breaks as tags.
std::optional<String> LookUpEitherWay(const String& text) {
  for (const String& spelling : {text, BreaksAsTags(text)}) {
    String translation = LookUp(spelling);
    if (translation != spelling) return translation;
  }
  return std::nullopt;
}

String TranslateBetweenTabs(const String& text) {
  String joined;
  for (const String& piece : StringUtil::Split(text, "\t")) {
    // Null means that no piece has been added yet. A test for empty would lose the tab after an
    // empty first piece.
    if (!joined.IsNull()) joined += "\t";
    joined += LookUp(piece);
  }
  return joined;
}

String CallTranslateText(const String& source, bool tabCheck) {
  String text = markup::BackslashesAsYen(source);
  // A backspace anywhere exempts the text from translation: the character is removed and the rest
  // returned, with its yen signs.
  if (text.Contains(u'\b')) return text.Replace("\b", "");
  if (!TranslateEnable()) return text;
  text = markup::LowerCaseColours(text);
  if (!text.Contains(u'\t')) return LookUpEitherWay(text).value_or(text);

  // A row for the whole text wins over its pieces: "A", tab, "B" is first sought as "A¥tB".
  if (const auto whole = LookUpEitherWay(text.Replace("\t", kSpelledTab))) {
    return whole->Replace(kSpelledTab, "\t");
  }
  return tabCheck ? TranslateBetweenTabs(text) : text;
}

template <typename Translate>
String Cached(const String& text, const String& args, Translate translate) {
  if (text.IsEmpty()) return text;
  const LockedState state;
  if (const String* hit = state->cache.Find(text, args)) return *hit;
  const String result = translate();
  state->cache.Add(text, args, result);
  return result;
}

}  // namespace

String TranslateText(const String& text, bool tabCheck) {
  return Cached(text, nullptr, [&] { return CallTranslateText(text, tabCheck); });
}

String LT(const String& text, const String& arg) {
  if (arg.IsEmpty()) return TranslateText(text, true);
  // The argument goes in after the translation, so one table row serves all its values.
  return Cached(text, arg, [&] { return StringUtil::Replace(TranslateText(text, true), arg); });
}

String LT(const String& text, int64_t arg) { return LT(text, String::ValueOf(arg)); }
String LT(const String& text, const std::exception& error) {
  return LT(text, ExceptionText(error));
}

String TranslateSoftLabel(const String& softlabel) {
  if (softlabel.IsEmpty() || !TranslateEnable()) return softlabel;
  const LockedState state;
  const String* found = state->softlabelTable.Find(softlabel);
  if (!found && !Japanese()) found = BuiltIn(*state).softLabels.Find(softlabel);
  return found ? *found : softlabel;
}

}  // namespace fw::Language
