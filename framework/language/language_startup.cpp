/*
 * Decides at start-up which language the game speaks. The built-in languages and the packs of the
 * archive are listed, a stored choice that no longer holds is dropped, one is picked by the
 * device's locale if none is left, and the result is applied. The steps hand over through the
 * shared State and through PlayerPrefs, so their order counts: the permissions and the locale
 * match read the list made first, and the last step reads the preference settled just before it.
 */
#include "framework/app/application.h"
#include "framework/app/dialog.h"
#include "framework/app/updated_event.h"
#include "framework/base/config.h"
#include "framework/base/jlocale.h"
#include "framework/base/jthread.h"
#include "framework/base/log.h"
#include "framework/codec/jar_inflater.h"
#include "framework/io/asset_reader.h"
#include "framework/io/player_prefs.h"
#include "framework/language/language.h"
#include "framework/language/language_state.h"
#include "framework/media/font.h"

namespace fw::Language {
namespace {

using Flag = LanguageConfig::Flag;

constexpr int kErrorPauseMillis = 1000;
// Its address names the cache's subscription to the application's updates.
constexpr char kCacheSubscriber = 0;

// A pack and its partial companion, whose name has "(cpy)", share one entry.
void AddSystemPacks(const JarInflater& archive, Vector<OfferedLanguage>& offered) {
  // The search for a twin starts here, so a pack with the title and code of a built-in entry gets
  // an entry of its own instead of joining that one.
  const int firstPack = offered.Size();
  for (const String& file : archive.GetFiles()) {
    if (file.Contains(u'/') || !file.ToLower().EndsWith(".csv")) continue;
    const LanguagePackInfo info = GetLanguagePackInfo(Deref(archive.GetData(file)));
    const auto twin = std::find_if(
        std::next(offered.begin(), firstPack), offered.end(),
        [&](const auto& entry) { return entry.title == info.Title && entry.code == info.Code; });
    if (twin == offered.end()) {
      offered.Add({info.Title, file, info.Code});
    } else {
      // The full pack's name goes first and the partial one's second, whichever the archive lists
      // first: "a.csv" and "a(cpy).csv" give "a.csv,a(cpy).csv".
      twin->file = file.Contains("(cpy)") ? twin->file + "," + file : file + "," + twin->file;
    }
  }
}

void ListLanguages(State& state) {
  state.config = {};
  // Set before the archive is read, so that after a throw further down there is still a list to
  // dereference, and ListLanguagesOnce does not try again.
  Vector<OfferedLanguage>& offered = state.offered.emplace();
  const std::optional<JarInflater> archive(AssetReader::GetData(kLanguageArchive));
  if (archive && archive->Exist("config.inf"))
    state.config.Load(Deref(archive->GetData("config.inf")));
  state.config.enable_ = archive.has_value();

  offered = {{"日本語", PELMO_JAPANESE, "ja-JP"}, {"English", PELMO_ENGLISH, "en-US"}};
  if (archive) AddSystemPacks(*archive, offered);

  const auto settings = [&](const OfferedLanguage& entry) {
    return state.config.GetLanguageSettings(entry.code);
  };
  const auto isDisabled = [&](const OfferedLanguage& entry) {
    return settings(entry).Check(Flag::Disable);
  };
  // Entries of equal priority keep their order: Japanese, English, then the packs as the archive
  // lists them. The first entry left is the one ChooseByLocale falls back on.
  offered.StableSort(
      [&](const auto& a, const auto& b) { return settings(a).priority_ > settings(b).priority_; });
  // Disabled entries are copied before they are removed, because StoredChoiceLapsed looks for the
  // stored file name among them.
  for (const OfferedLanguage& entry : offered) {
    if (isDisabled(entry)) state.disabled.Add(entry);
  }
  offered.RemoveIf(isDisabled);
}

// A damaged archive leaves the list as far as it got; the game still starts.
void ListLanguagesOnce() {
  try {
    // The lock lives inside the try block, so it is released before the handler shows its dialog
    // and sleeps.
    const LockedState state;
    if (!state->offered) ListLanguages(*state);
  } catch (const std::exception& error) {
    Swallow("Language::Init", error);
    if (!Config::PRINT) return;
    Dialog::Show(Dialog::DIALOG_ERROR, "error", error.what());
    JThread::Sleep(kErrorPauseMillis);
  }
}

// The flags add up: one offered language that permits switching or creating permits it for the
// whole game.
void NotePermissions(State& state) {
  for (const OfferedLanguage& entry : Deref(state.offered)) {
    const LanguageConfig::Settings settings = state.config.GetLanguageSettings(entry.code);
    state.config.switchable_ |= settings.Check(Flag::Switch);
    state.config.creatable_ |= settings.Check(Flag::Create);
  }
}

// A stored choice lapses when switching is not allowed, when it was an automatic built-in choice,
// when the device's locale has changed since, or when its pack is no longer offered.
bool StoredChoiceLapsed(const State& state, const JLocale& locale) {
  const String stored = PlayerPrefs::GetString(PREF_LANG_PACK);
  const bool builtInOrNone = stored.IsEmpty() || stored.StartsWith("*");
  return !state.config.switchable_ ||
         (PlayerPrefs::GetInt(PREF_LANG_MATCH) == 0 && builtInOrNone) ||
         PlayerPrefs::GetString(PREF_LAST_LOCALE) != locale.ToString() ||
         std::ranges::count(state.disabled, stored, &OfferedLanguage::file) > 0;
}

// The last entry for the locale's language and country, else the last for its language.
const OfferedLanguage* MatchLocale(const Vector<OfferedLanguage>& offered, const JLocale& locale) {
  const String language = locale.GetLanguage().ToLower();
  String wanted = language + "-" + locale.GetCountry().ToLower();
  // A device set to zh_HK looks for "zh-tw" and, failing that, takes the last entry whose code
  // begins with "zh".
  if (wanted == "zh-sg") wanted = "zh-cn";
  if (wanted == "zh-hk" || wanted == "zh-mo") wanted = "zh-tw";

  const OfferedLanguage* exact = nullptr;
  const OfferedLanguage* sameLanguage = nullptr;
  for (const OfferedLanguage& entry : offered) {
    const String code = entry.code.ToLower();
    if (code == wanted) exact = &entry;
    if (code.Split(u'-')[0] == language) sameLanguage = &entry;
  }
  return exact ? exact : sameLanguage;
}

// Without a match the first entry is stored and PREF_LANG_MATCH is 0, by which StoredChoiceLapsed
// knows a stopgap and has a built-in one chosen anew at the next start.
void ChooseByLocale(const Vector<OfferedLanguage>& offered, const JLocale& locale) {
  const OfferedLanguage* match = MatchLocale(offered, locale);
  PlayerPrefs::SetInt(PREF_LANG_MATCH, match ? 1 : 0);
  if (!offered.IsEmpty())
    PlayerPrefs::SetString(PREF_LANG_PACK, (match ? *match : offered[0]).file);
}

void SettleStoredChoice(const State& state) {
  const JLocale locale = JLocale::GetDefault();
  if (PlayerPrefs::HasKey(PREF_LANG_PACK) && StoredChoiceLapsed(state, locale)) {
    PlayerPrefs::DeleteKey(PREF_LANG_PACK);
    if (Config::PRINT) Log::Info("PlayerPrefs.DeleteKey(PREF_LANG_PACK)");
  }
  // Written only after the lapse test, which compares the locale of the previous start with the
  // present one. Stored earlier, a change would go unnoticed.
  PlayerPrefs::SetString(PREF_LAST_LOCALE, locale.ToString());
  if (!PlayerPrefs::HasKey(PREF_LANG_PACK)) ChooseByLocale(Deref(state.offered), locale);
}

void ApplyStoredChoice() {
  const std::optional<Bytes> formats = AssetReader::GetData("language_pack_format.txt");
  if (!formats) return;
  LockedState()->formats = ReadLangPackFormats(*formats);
  if (!SetLanguagePack(PlayerPrefs::GetString(PREF_LANG_PACK, nullptr), std::nullopt, false)) {
    SetLanguagePack(nullptr, std::nullopt, true);
  }
  // Entries cached before this point may come from other tables.
  LockedState()->cache.Clear();
}

}  // namespace

void Init() {
  InstallHooks();
  SetUseResourceLanguage(true);
  if (Config::MULTIPLE_PACKAGE) {
    // The reset empties `offered`, so the languages are listed anew for this game. It has to come
    // before ListLanguagesOnce, which keeps a list that is already there.
    InitStaticFields();
    Font::SetScale(100);
    Font::SetOffset(0);
  }
  ListLanguagesOnce();
  // The temporary LockedState lives to the end of its statement, so the lock covers the whole call
  // and is free again between the steps.
  NotePermissions(*LockedState());
  SettleStoredChoice(*LockedState());
  ApplyStoredChoice();
  if (IApplication* app = IApplication::FindCurrentApp()) {
    app->Updated().Subscribe(&kCacheSubscriber, [] { LockedState()->cache.RemoveExpired(); });
  }
}

void InitStaticFields() {
  language_ = kNoLanguage;
  priorityLanguage_ = kNoLanguage;
  translateEnable_ = true;
  *LockedState() = {};
  if (IApplication* app = IApplication::FindCurrentApp())
    app->Updated().Unsubscribe(&kCacheSubscriber);
}

}  // namespace fw::Language
