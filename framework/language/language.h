#pragma once

// Texts are written in Japanese in the code and translated when they are shown, by exact lookup:
// first in the game's own tables, then in the framework's built-in ones. Any thread may translate.
// Choosing a language, and language packs, are in language_choice.h.

#include <functional>

#include "framework/base/types.h"

namespace fw {

class JLocale;

namespace Language {

constexpr int JAPANESE = 0;
constexpr int ENGLISH = 1;

// Rows of [Japanese source, translation].
using Table = Array<Array<String>>;

// Lets the lower folders translate and find localised files. Call before anything is loaded.
void InstallHooks();
// Starts the service and applies the stored choice, or one that suits the locale.
void Init();
// Forgets the language, the loaded tables and the pack.
void InitStaticFields();

// The language in effect, JAPANESE or ENGLISH. A language pack counts as English.
int Get();
int Get(const JLocale& locale);
inline bool Japanese() { return Get() == JAPANESE; }
inline bool English() { return Get() == ENGLISH; }
// "ja-JP", "en-US", or the code of the pack.
String GetLanguageCode();
bool IsJapaneseStyleTextLayout();
bool IsJapaneseStyleCalendar();
bool IsUSA();

bool TranslateEnable();
void SetTranslateEnable(bool enable);

// A text that no table holds comes back as it is, and so does one that contains a backspace (less
// the backspace). With `tabCheck`, a text that is not found whole is translated between its tabs.
String TranslateText(const String& text, bool tabCheck = true);
// Translates `text` and fills "<0>", "<1>", ... with the translated pieces of the tab-separated
// `arg`.
String LT(const String& text, const String& arg = "");
String LT(const String& text, int64_t arg);
String LT(const String& text, const std::exception& error);
String TranslateSoftLabel(const String& softlabel);

// Appends the closing tags of the colour, size and style scopes that a text leaves open.
String AdjustMacroScope(const String& src);

// The game's tables. A row that is too short throws, and leaves no table installed.
void SetTextTable(const Table& textTable);
void SetSoftLabelTable(const Table& softlabelTable);
void ClearTextTable();
void ClearSoftLabelTable();
// Installs both from "xls.dat", or calls the loader that the game has registered.
void LoadTranslateTable();
void RegistTranslateTable(std::function<void()> loader);
// Installs both from "xls.dat" with a tag taken out of the texts, and passes errors on.
void InstallPackagedTablesWithout(const String& tag);

// The resource folder of a language: "English.lproj".
String GetFolder(int language);
String GetFolder();
Array<String> GetLanguagePackFolders();
// Whether this thread's resource lookups also search the pack's folders.
bool UseResourceLanguage();
void SetUseResourceLanguage(bool use);

}  // namespace Language
}  // namespace fw
