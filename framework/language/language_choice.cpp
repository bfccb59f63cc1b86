/*
 * Carries out a change of language and keeps the shared state consistent while it happens.
 * SetLanguagePack sets the priority language, then either drops the pack for a built-in language
 * or has ApplyPack build one from given bytes, the stored copy or the language archive.
 * LoadLanguagePack puts the pack into the State, reloads the game's tables through it and records
 * the result as the chosen language. When a pack fails, the earlier pack and priority language are
 * put back. ConvertLanguagePack then rewrites packaged texts with whatever pack is in use.
 */
#include "framework/language/language_choice.h"

#include "framework/app/dialog.h"
#include "framework/base/log.h"
#include "framework/base/settings.h"
#include "framework/base/string_util.h"
#include "framework/base/url_coder.h"
#include "framework/codec/jar_inflater.h"
#include "framework/io/asset_reader.h"
#include "framework/io/file_names.h"
#include "framework/io/player_prefs.h"
#include "framework/io/storage.h"
#include "framework/language/language_state.h"
#include "framework/media/font.h"
#include "framework/online/analytics_tracker.h"

namespace fw::Language {
namespace {

constexpr int kFullScale = 100;

bool IsBuiltIn(const String& file) { return file == PELMO_JAPANESE || file == PELMO_ENGLISH; }

// The name of a pack inside the archive: a stem of the listed characters and ".csv". "fr-FR.csv"
// passes; "my pack.csv" does not, since the first run of allowed characters, "my", is not the
// whole stem.
bool IsSystemPackName(const String& name) {
  constexpr std::u16string_view kAllowed =
      u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-()";
  const String stem = WithoutExtension(name);
  return name.EndsWith(".csv") && !stem.IsEmpty() && FirstRunOf(stem, kAllowed) == stem;
}

// One name, or two joined by a comma, denotes packs of the archive; other non-empty text is a
// custom location. The starred built-in names would count as custom here, so SetLanguagePack deals
// with them before it asks.
bool IsCustomLocation(const String& file) {
  const Array<String> names = file.Split(u',');
  return !file.IsEmpty() && !(names.Length() <= 2 && std::ranges::all_of(names, IsSystemPackName));
}

// Every language but Japanese is reached through English.
void SetPriorityLanguage(const String& file) {
  // Reset first, so that Japanese() below answers for the base language and not for the earlier
  // choice.
  priorityLanguage_ = kNoLanguage;
  const bool wantsJapanese = file == PELMO_JAPANESE || (file.IsEmpty() && Japanese());
  // Overrides only where the wish differs from the base. On a Japanese base "*English" sets
  // ENGLISH; on an English base it leaves kNoLanguage, and Get() gives ENGLISH anyway.
  if (wantsJapanese != Japanese()) priorityLanguage_ = wantsJapanese ? JAPANESE : ENGLISH;
  if (wantsJapanese) {
    ClearSoftLabelTable();
    ClearTextTable();
  } else if (file == PELMO_ENGLISH && priorityLanguage_ == ENGLISH) {
    LoadTranslateTable();
  }
}

ChosenLanguage Describe(const LanguagePack* pack, const String& file) {
  if (!pack && Japanese()) return {{"日本語", file, "ja-JP"}, kMaker};
  if (!pack) return {{"English", file, "en-US"}, kMaker};
  // A custom pack is shown with its own title and author. A pack of the archive takes the known
  // title for its code, where there is one, and kMaker as author.
  if (IsCustomLocation(file)) return {{pack->Title(), file, pack->Code()}, pack->Author()};
  const String knownTitle = GetTitle(pack->Code());
  return {{knownTitle.IsNull() ? pack->Title() : knownTitle, file, pack->Code()}, kMaker};
}

// Changes the pack and drops what was cached under the old one within one lock, so that no thread
// meets the new pack with the old entries.
void UsePack(std::shared_ptr<const LanguagePack> pack) {
  const LockedState state;
  state->pack = std::move(pack);
  state->builtIn.reset();
  state->cache.Clear();
}

// Puts a pack, or none, into effect. The game's tables come back through it already translated.
void LoadLanguagePack(const std::shared_ptr<const LanguagePack>& pack, const String& file) {
  const auto previous = LockedState()->pack;
  UsePack(pack);
  try {
    // The pack must be in the State by now, because ConvertLanguagePack rewrites the texts read
    // here with the pack it finds there.
    InstallPackagedTables();
  } catch (const std::exception&) {
    UsePack(previous);
    throw;
  }
  // Without this reset the earlier pack's scale would stay when there is no new pack. It also
  // comes before FontScale(), which may measure texts with a Font.
  Font::SetScale(kFullScale);
  Font::SetOffset(0);
  if (pack) Font::SetScale(pack->FontScale());
  LockedState()->chosen = Describe(pack.get(), file);
  // Cleared a second time, since texts translated after UsePack may have been cached while the
  // tables were still being replaced.
  LockedState()->cache.Clear();
}

// Null when the archive lacks the pack.
std::shared_ptr<const LanguagePack> ReadSystemPack(const String& file) {
  const JarInflater archive(Deref(AssetReader::GetData(kLanguageArchive)));
  const Array<String> names = file.Split(u',');
  const std::optional<Bytes> data = archive.GetData(names[0]);
  if (!data) return nullptr;
  // The second name is the partial companion. When the archive does not hold it, the pack is built
  // from the main file alone.
  return std::make_shared<LanguagePack>(
      *data, names.HasIndex(1) ? archive.GetData(names[1]) : std::nullopt);
}

void KeepCustomPack(const String& location, const Bytes& data) {
  // The question is put only for a location that differs from the stored one, so this comparison
  // has to come before the new location is stored below.
  if (PlayerPrefs::GetString(PREF_CUSTOM_LANG_LOCATION) != location) {
    const int answer =
        Dialog::Show(Dialog::DIALOG_YESNO, "Message",
                     "Data downloaded.\n"
                     "Upload language pack and creator's name to Pelmotech for sharing?\n"
                     "No personal data will be sent.");
    PlayerPrefs::SetInt(PREF_CUSTOM_LANG_SEND, answer == Dialog::BUTTON_YES ? 1 : 0);
  }
  PlayerPrefs::SetString(PREF_CUSTOM_LANG_LOCATION, location);
  Storage::Write(Storage::MEDIA_DATAFOLDER, false, CUSTOM_LANG_FILE, data);
}

// The page view of a choice, under the tracking id kept for language packs; sent at once when the
// choice is to be remembered.
void RecordChoice(const Array<String>& parts, bool save, const char* dispatchNote) {
  const String trackingId = Settings::Get("analytics.language_tracking_id", "UA-10000000-3");
  AnalyticsTracker::TrackPageView(true, trackingId, parts);
  if (!save) return;
  Log::Info(dispatchNote);
  AnalyticsTracker::DispatchPageView();
}

// A custom pack whose sharing the player allowed names its author and location too.
Array<String> ChoiceParts(const String& file) {
  const ChosenLanguage chosen = LockedState()->chosen;
  const bool shared = IsCustomLocation(file) && PlayerPrefs::GetInt(PREF_CUSTOM_LANG_SEND) == 1;
  if (!shared) return {chosen.code};
  return {chosen.code, chosen.author, URLEncoder::Encode(file)};
}

void Remember(const String& file) {
  PlayerPrefs::SetString(PREF_LANG_PACK, file);
  PlayerPrefs::Save();
}

// False when the stored copy of a custom pack is gone.
bool ApplyPack(const String& file, std::optional<Bytes> data, bool save) {
  const bool custom = IsCustomLocation(file);
  if (custom && !data) data = Storage::Read(Storage::MEDIA_DATAFOLDER, false, CUSTOM_LANG_FILE);
  // Nothing has been put into effect yet, so the caller has only the priority language to restore.
  if (custom && !data) return false;

  if (data) {
    LoadLanguagePack(std::make_shared<LanguagePack>(*data, std::nullopt), file);
  } else {
    LoadLanguagePack(file.IsEmpty() ? nullptr : ReadSystemPack(file), file);
  }
  // Comes after loading, so that a pack that fails is not stored, and before ChoiceParts, which
  // reads the answer about sharing that is set here. The Save in Remember follows the preferences
  // set here as well.
  if (save && custom) KeepCustomPack(file, *data);
  if (save) Remember(file);
  RecordChoice(ChoiceParts(file), save, "DispatchPageView[SetLanguagePack]");
  return true;
}

void ReportFailure(const String& file, const std::exception& error) {
  Swallow("Language::SetLanguagePack", error);
  // The player sees a dialog only for a custom pack; the failure of a packaged one goes no further
  // than Swallow.
  if (!IsCustomLocation(file)) return;
  const String message = String(error.what()).Trim();
  Dialog::Show(Dialog::DIALOG_INFO, "Error",
               message.IsEmpty() ? "An error has occurred." : message);
}

}  // namespace

Vector<OfferedLanguage> GetSystemLanguagePackFiles() {
  return LockedState()->offered.value_or(Vector<OfferedLanguage>());
}

ChosenLanguage GetChosenLanguage() { return LockedState()->chosen; }

String GetCustomLanguagePackLocation() {
  return PlayerPrefs::GetString(PREF_CUSTOM_LANG_LOCATION, nullptr);
}

LanguageConfig::Settings GetSettings() {
  return LockedState()->config.GetLanguageSettings(GetLanguageCode());
}

bool IsLanguageSwitch() { return GetSettings().Check(LanguageConfig::Flag::Switch); }
bool IsLanguageCreate() { return GetSettings().Check(LanguageConfig::Flag::Create); }

bool SetLanguagePack(const String& file, std::optional<Bytes> data, bool save) {
  Log::Info("SetLanguagePack[" + (file.IsNull() ? "null" : file) + "]");
  // Taken before SetPriorityLanguage changes it, for both ways of failing below. A null file
  // leaves the priority language as it is.
  const int earlierPriority = priorityLanguage_;
  if (!file.IsNull()) SetPriorityLanguage(file);
  if (IsBuiltIn(file)) {
    if (save) Remember(file);
    RecordChoice({file}, save, "DispatchPageView[SetLanguagePack    MultiType]");
    LoadLanguagePack(nullptr, file);
    return true;
  }

  try {
    if (ApplyPack(file, std::move(data), save)) return true;
    priorityLanguage_ = earlierPriority;
  } catch (const std::exception& error) {
    priorityLanguage_ = earlierPriority;
    ReportFailure(file, error);
  }
  return false;
}

Bytes ConvertLanguagePack(const String& file, Bytes data) {
  // Held to the end, so that the pack cannot be exchanged between the tests and the conversion.
  const LockedState state;
  const String name = file.Replace("\r", "");
  if (!state->pack || !name.EndsWith(".txt")) return data;
  // The bare name in lower case is the key of the formats: "data/Text.txt" gives "text".
  const String resource = WithoutExtension(name.Substring(name.LastIndexOf(u'/') + 1)).ToLower();
  const auto format = state->formats.find(resource);
  if (format == state->formats.end() || !state->pack->Translates(format->second)) return data;
  // The result is UTF-8 whatever the encoding of the packaged text was.
  return Utf8Bytes(state->pack->Convert(format->second, StringUtil::GetString(data)));
}

}  // namespace fw::Language
