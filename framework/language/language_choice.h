#pragma once

// Which languages are offered, and choosing one. For the UI thread.

#include "framework/language/language.h"
#include "framework/language/language_config.h"

namespace fw::Language {

// The "files" of the two built-in languages.
constexpr const char* PELMO_JAPANESE = "*Japanese";
constexpr const char* PELMO_ENGLISH = "*English";
// The copy of the pack that the player downloaded, in the data folder.
constexpr const char* CUSTOM_LANG_FILE = "_custom_lang_pack.csv";
constexpr const char* kLanguageArchive = "language.dat";

constexpr const char* PREF_LANG_PACK = "_language_pack";
constexpr const char* PREF_LANG_MATCH = "_language_pack_match";
constexpr const char* PREF_LAST_LOCALE = "_language_pack_locale";
constexpr const char* PREF_CUSTOM_LANG_LOCATION = "_language_pack_location";
constexpr const char* PREF_CUSTOM_LANG_SEND = "_language_pack_send";

struct OfferedLanguage {
  String title;
  // A built-in language, a packaged pack, or a pack and its partial companion joined by a comma.
  String file;
  String code;
};

// The language in use. All null before the first choice.
struct ChosenLanguage : OfferedLanguage {
  String author;
};

// The languages to list, the most wanted first.
Vector<OfferedLanguage> GetSystemLanguagePackFiles();
ChosenLanguage GetChosenLanguage();
inline String GetLanguagePackFile() { return GetChosenLanguage().file; }
// Where the custom pack came from; null when there is none.
String GetCustomLanguagePackLocation();

// The settings of the language in effect.
LanguageConfig::Settings GetSettings();
bool IsLanguageSwitch();
bool IsLanguageCreate();

// Switches to an offered language's file, to a custom pack's location (with its bytes when it has
// just been downloaded), or with no file to no pack. False leaves the earlier choice in effect.
bool SetLanguagePack(const String& file, std::optional<Bytes> data, bool save);

// A packaged text as the pack in use rewrites it.
Bytes ConvertLanguagePack(const String& file, Bytes data);

}  // namespace fw::Language
