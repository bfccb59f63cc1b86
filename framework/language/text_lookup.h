#pragma once

#include <unordered_map>

#include "framework/language/language.h"

namespace fw::Language {

// A table made ready for lookups by exact text. Of equal keys the first wins.
class TextLookup {
 public:
  void Add(const String& key, const String& translation) { rows_.emplace(key, translation); }
  // Null when the table has no such key.
  const String* Find(const String& key) const;

 private:
  std::unordered_map<String, String> rows_;
};

// Each row is also entered under the other spellings of its key: scopes closed with colours in
// decimal, and the wave dash for the full-width tilde.
TextLookup MakeTextTable(const Table& textTable);
TextLookup MakeSoftLabelTable(const Table& softlabelTable);

}  // namespace fw::Language
