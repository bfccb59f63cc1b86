#pragma once

#include <unordered_map>

#include "framework/base/types.h"

namespace fw::Language {

// Spares the texts that are drawn on every frame their lookups. An entry that goes unused for
// a little while is dropped.
class TranslateCache {
 public:
  // `args` is null for a plain translation. Null when there is no entry.
  const String* Find(const String& source, const String& args);
  void Add(const String& source, const String& args, const String& result);
  // Once a frame.
  void RemoveExpired();
  void Clear() { bySource_.clear(); }

 private:
  struct Entry {
    String result;
    int frame = 0;  // When it was last used.
  };

  std::unordered_map<String, std::unordered_map<String, Entry>> bySource_;
  int frame_ = 0;
};

}  // namespace fw::Language
