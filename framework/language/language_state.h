#pragma once

// The state of the language service, shared by the files of this folder only.

#include <atomic>
#include <mutex>

#include "framework/language/language_choice.h"
#include "framework/language/language_pack.h"
#include "framework/language/text_lookup.h"
#include "framework/language/translate_cache.h"

namespace fw::Language {

constexpr int kNoLanguage = -1;

// Read on every lookup, so these take no lock.
inline std::atomic<int> language_ = kNoLanguage;  // The build's, or the locale's.
inline std::atomic<int> priorityLanguage_ =
    kNoLanguage;  // The player's choice, which overrides it.
inline std::atomic<bool> translateEnable_ = true;

struct BuiltInLookups {
  TextLookup texts;
  TextLookup softLabels;
};

struct State {
  TextLookup textTable;
  TextLookup softlabelTable;
  std::optional<BuiltInLookups> builtIn;  // Made when first needed.
  TranslateCache cache;
  std::function<void()> translateTableMethod;

  std::shared_ptr<const LanguagePack> pack;  // Null for a built-in language.
  LangPackFormats formats;
  ChosenLanguage chosen;

  LanguageConfig config;
  std::optional<Vector<OfferedLanguage>> offered;
  Vector<OfferedLanguage> disabled;
};

// Holds the service's lock for as long as it lives. Never wait for another thread with one.
class LockedState {
 public:
  LockedState();
  State* operator->() const;
  State& operator*() const { return *operator->(); }

 private:
  std::unique_lock<std::recursive_mutex> lock_;
};

// Installs the game's tables from the archive "xls.dat", as far as it has them.
void InstallPackagedTables();

}  // namespace fw::Language
