/*
 * Builds lookups from source text to translation out of a game's tables. Each text row is entered
 * under several spellings, so that a text is found whichever of them it arrives in.
 */
#include "framework/language/text_lookup.h"

#include "framework/language/markup.h"

namespace fw::Language {
namespace {

String WithoutPositionTag(const String& text) {
  return text.Substring(markup::LeadingPositionTag(text).Length());
}

String PrepareTranslation(const String& cell) {
  return cell.StartsWith("<po=") ? AdjustMacroScope(WithoutPositionTag(cell)) : cell;
}

}  // namespace

// The pointer leads into the lookup's own rows and must not outlive it.
const String* TextLookup::Find(const String& key) const {
  const auto found = rows_.find(key);
  return found == rows_.end() ? nullptr : &found->second;
}

TextLookup MakeTextTable(const Table& textTable) {
  // Outside Japanese, backslashes become yen signs in keys and translations alike.
  const auto normalise = [japanese = Japanese()](const String& cell) {
    return japanese ? cell : markup::BackslashesAsYen(cell);
  };
  TextLookup lookup;
  for (const Array<String>& row : textTable) {
    const String source = WithoutPositionTag(normalise(row[0]));
    const String key = markup::HexadecimalColours(markup::LowerCaseColours(source));
    // The second spelling has its macro scope adjusted and its colours in decimal.
    const String variant = markup::DecimalColours(AdjustMacroScope(key));
    const String translation = PrepareTranslation(normalise(row[1]));
    lookup.Add(key, translation);
    lookup.Add(variant, translation);
    // The full-width tilde and the wave dash look alike, so both find the row.
    lookup.Add(variant.Replace("\uFF5E", "\u301C"), translation);
  }
  return lookup;
}

TextLookup MakeSoftLabelTable(const Table& softlabelTable) {
  TextLookup lookup;
  for (const Array<String>& row : softlabelTable) {
    lookup.Add(markup::BackslashesAsYen(row[0]), markup::BackslashesAsYen(row[1]));
  }
  return lookup;
}

}  // namespace fw::Language
