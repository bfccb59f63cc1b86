/*
 * Decides which language is in effect, holds the game's text tables and serves both to the rest of
 * the framework. Get() prefers the priority language and otherwise a base language, worked out
 * once from the configuration or the locale. The tables are read from "xls.dat", cut at tabs and
 * put into a shared State that is reached through LockedState, under one mutex. InstallHooks hands
 * these functions down as callbacks to folders that do not include this one.
 */
#include "framework/language/language.h"

#include "framework/base/config.h"
#include "framework/base/hooks.h"
#include "framework/base/jlocale.h"
#include "framework/base/string_util.h"
#include "framework/codec/jar_inflater.h"
#include "framework/io/asset_reader.h"
#include "framework/io/io_hooks.h"
#include "framework/language/language_state.h"
#include "framework/media/media_hooks.h"
#include "framework/media/text_layout.h"

namespace fw::Language {
namespace {

// Indexed by the language number, so JAPANESE (0) must stay first and ENGLISH (1) second.
constexpr FixedArray FOLDERS{"Japanese.lproj", "English.lproj"};

// Recursive, because a thread may make a LockedState while it holds another: GetSettings() calls
// GetLanguageCode() in the middle of such an expression.
std::recursive_mutex mutex;
thread_local bool useResourceLanguage = true;

// A configured language wins over the locale, and with translation configured off the answer is
// JAPANESE whatever the locale.
int BaseLanguage() {
  if (Config::LANGUAGE != kNoLanguage) return Config::LANGUAGE;
  return Config::TRANSLATE ? Get(JLocale::GetDefault()) : JAPANESE;
}

bool CodeBeginsWithAny(std::initializer_list<const char*> languages) {
  const String code = GetLanguageCode().ToLower();
  return std::ranges::any_of(languages,
                             [&](const char* language) { return code.StartsWith(language); });
}

Table CutAtTabs(const Array<String>& lines) {
  Vector<Array<String>> rows;
  for (const String& line : lines) rows.Add(line.Split(u'\t'));
  return rows.ToArray();
}

}  // namespace

// The lock lasts as long as the object. A temporary, as in LockedState()->pack, holds it to the
// end of the statement, so two such statements in a row are not one atomic step.
LockedState::LockedState() : lock_(mutex) {}

State* LockedState::operator->() const {
  static State state;
  return &state;
}

void InstallHooks() {
  Hooks::Get().IsJapanese = Japanese;
  Hooks::Get().TranslateText = TranslateText;
  Hooks::Get().LT = [](const String& text, const String& args) { return LT(text, args); };
  IoHooks::Get().ConvertLanguagePack = ConvertLanguagePack;
  IoHooks::Get().GetLanguagePackFolders = [] {
    return UseResourceLanguage() ? GetLanguagePackFolders() : Array<String>();
  };
  MediaHooks& media = MediaHooks::GetInstance();
  media.languageCode = GetLanguageCode;
  media.isEnglish = English;
  media.isJapaneseStyleTextLayout = IsJapaneseStyleTextLayout;
  media.isLanguagePackInUse = [] { return !GetLanguagePackFolders().IsEmpty(); };
  media.useResourceLanguage = SetUseResourceLanguage;
}

int Get() {
  if (const int chosen = priorityLanguage_; chosen != kNoLanguage) return chosen;
  // Kept after the first call, so a later change of the default locale has no effect until
  // language_ is reset to kNoLanguage.
  if (language_ == kNoLanguage) language_ = BaseLanguage();
  return language_;
}

int Get(const JLocale& locale) {
  if (const int chosen = priorityLanguage_; chosen != kNoLanguage) return chosen;
  return locale == JLocale("ja", "JP") || locale == JLocale("ja") ? JAPANESE : ENGLISH;
}

String GetLanguageCode() {
  const String code = LockedState()->chosen.code;
  if (!code.IsEmpty()) return code;
  return Japanese() ? "ja-JP" : "en-US";
}

bool IsJapaneseStyleTextLayout() { return CodeBeginsWithAny({"ja", "zh", "th", "ar"}); }
bool IsJapaneseStyleCalendar() { return CodeBeginsWithAny({"ja", "zh", "ko"}); }
bool IsUSA() { return !Japanese() && GetLanguageCode() == "en-US" && TranslateEnable(); }

bool TranslateEnable() { return translateEnable_; }

void SetTranslateEnable(bool enable) {
  if (enable != translateEnable_) TextLayout::ClearCache();
  translateEnable_ = enable;
}

void SetTextTable(const Table& textTable) {
  // Cleared first because MakeTextTable may throw on a short row; the assignment is then not
  // reached and the old table is already gone.
  ClearTextTable();
  LockedState()->textTable = MakeTextTable(textTable);
}

void SetSoftLabelTable(const Table& softlabelTable) {
  ClearSoftLabelTable();
  LockedState()->softlabelTable = MakeSoftLabelTable(softlabelTable);
}

void ClearTextTable() { LockedState()->textTable = {}; }
void ClearSoftLabelTable() { LockedState()->softlabelTable = {}; }

void InstallPackagedTables() { InstallPackagedTablesWithout(nullptr); }

void InstallPackagedTablesWithout(const String& tag) {
  std::optional<Bytes> archive = AssetReader::GetData("xls.dat");
  if (!archive) return;
  JarInflater jar(std::move(*archive));
  if (const auto lines = StringUtil::LoadStringArray(jar, "softkey.txt")) {
    SetSoftLabelTable(CutAtTabs(*lines));
  }
  if (auto lines = StringUtil::LoadStringArray(jar, "text.txt")) {
    for (String& line : *lines) {
      // A row takes one line of the file, so a break inside a text is written as a backslash and
      // an n, and becomes a real one only after the lines are split.
      line = line.Replace("\\n", "\n");
      if (!tag.IsEmpty()) line = line.Replace(tag, "");
    }
    SetTextTable(CutAtTabs(*lines));
  }
}

void LoadTranslateTable() {
  // Copied out so that the lock is released before the loader runs.
  const std::function<void()> loader = LockedState()->translateTableMethod;
  Guarded("Language::LoadTranslateTable", loader ? loader : InstallPackagedTables);
}

void RegistTranslateTable(std::function<void()> loader) {
  LockedState()->translateTableMethod = std::move(loader);
}

String GetFolder(int language) { return FOLDERS[language]; }
String GetFolder() { return GetFolder(Get()); }

Array<String> GetLanguagePackFolders() {
  // The copied pointer keeps the pack alive during Folders(), even when another thread installs a
  // different pack meanwhile.
  const auto pack = LockedState()->pack;
  return pack ? pack->Folders() : Array<String>();
}

bool UseResourceLanguage() { return useResourceLanguage; }
void SetUseResourceLanguage(bool use) { useResourceLanguage = use; }

}  // namespace fw::Language
