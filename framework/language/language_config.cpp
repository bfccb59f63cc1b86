/*
 * Reads the sectioned settings of the language archive and answers what priority and permissions a
 * language code has. Load hands the lines in order to a Parser, which follows the section headings
 * and writes into the LanguageConfig; a faulty line ends it with a FormatException.
 * GetLanguageSettings looks up the code and completes the gaps from the file's global flag and
 * then from Defaults. Defaults depends on the configured language and on enable_, which Load
 * leaves alone, so enable_ must be set before settings are asked for.
 */
#include "framework/language/language_config.h"

#include <regex>

#include "framework/base/boxed_values.h"
#include "framework/base/config.h"
#include "framework/base/string_util.h"
#include "framework/language/language.h"

namespace fw {
namespace {

// Leaves room to rank the entries of one configured priority by their order in the file.
constexpr int kPriorityStep = 100;
constexpr int kPreferred = 2 * kPriorityStep;
constexpr int kAutomaticLanguage = -1;

// The suffix by which a section heading is meant for this build. A build that is fixed to neither
// language is "mu".
String BuildVariant() {
  if (Config::LANGUAGE == Language::JAPANESE) return "ja";
  return Config::LANGUAGE == Language::ENGLISH ? "en" : "mu";
}

}  // namespace

// Reads one line at a time and remembers the section between calls, so the lines must come in file
// order and a new load needs a new Parser.
class LanguageConfig::Parser {
 public:
  explicit Parser(LanguageConfig& config) : config_(config) {}

  // False when the line is faulty.
  bool Read(const std::string& line) {
    // Lines of an ignored section are accepted unread, so a fault in them does not stop the load.
    // The same holds for lines before the first heading.
    if (EnterSection(line) || section_ == Section::kIgnored) return true;
    std::smatch pair;
    if (!std::regex_search(line, pair, pair_)) return false;
    const String key = String(pair.str(1)).ToLower();
    const String value = String(pair.str(2)).Trim();

    if (section_ == Section::kConfig && key == "version")
      return Store(TryReadInt, value, config_.version_);
    if (section_ == Section::kGlobal && key == "flag")
      return Store(TryReadFlag, value, config_.flag_);
    // Unknown keys in the config and global sections count as read, so a file may hold more keys
    // than are known here.
    return section_ != Section::kLanguage || ReadLanguageSetting(key, value);
  }

 private:
  enum class Section { kIgnored, kConfig, kGlobal, kLanguage };

  // Changes the field only when the value reads.
  template <typename Reader>
  static bool Store(Reader read, const String& value, int& field) {
    int number = 0;
    if (!read(value, number)) return false;
    field = number;
    return true;
  }

  bool EnterSection(const std::string& line) {
    if (std::regex_search(line, configHeader_)) {
      section_ = Section::kConfig;
      return true;
    }
    std::smatch header;
    if (!std::regex_search(line, header, settingsHeader_)) return false;
    const Section kind =
        String(header.str(1)).ToLower() == "global" ? Section::kGlobal : Section::kLanguage;
    const String variant = String(header.str(2)).ToLower();
    // A heading without suffix applies only while no section of its kind has been taken; one with
    // this build's suffix applies even after that. In an English build a plain global section
    // after "[global settings:en]" is skipped, while in the opposite order both are read and the
    // later value stays.
    const bool applies = variant.IsEmpty() ? !taken_.Contains(kind) : variant == BuildVariant();
    section_ = applies ? kind : Section::kIgnored;
    taken_.Add(section_);
    return true;
  }

  bool ReadLanguageSetting(const String& key, const String& value) {
    if (key == "code") {
      // An exclamation mark switches the language off: "!fr" is stored as "fr" with Disable.
      const int flag = value.Contains(u'!') ? Flag::Disable : Flag::Empty;
      config_.settings_.emplace_back(value.Replace("!", ""), -1, flag);
      return true;
    }
    if (key != "priority" && key != "flag") return true;

    int number = 0;
    const bool read = key == "flag" ? TryReadFlag(value, number) : TryReadInt(value, number);
    // A priority or flag belongs to the last code line read, so one that comes before any code is
    // a fault.
    if (!read || config_.settings_.empty()) return false;
    Settings& entry = config_.settings_.back();
    if (key == "priority") {
      entry.priority_ = number * kPriorityStep;
    } else {
      // Empty is 255 and has every bit set, so it must be replaced and not added to. After "!fr"
      // the flag "switch" gives 4 | 1 = 5.
      entry.flag_ = entry.flag_ == Flag::Empty ? number : entry.flag_ | number;
    }
    return true;
  }

  const std::regex configHeader_{R"(\[\s*config\s*\])", std::regex::icase};
  const std::regex settingsHeader_{R"(\[\s*(global|language)\s*settings\s*.?(ja|en|mu)?\s*\])",
                                   std::regex::icase};
  const std::regex pair_{R"(([a-zA-Z0-9]+)\s*=\s*(.*))"};

  LanguageConfig& config_;
  Section section_ = Section::kIgnored;
  Vector<Section> taken_;
};

bool LanguageConfig::TryReadInt(const String& value, int& v) {
  v = -1;
  const String text = value.ToLower().Trim();
  if (text.IsEmpty()) return true;
  const std::optional<int> number = JInteger::TryParseInt(text);
  v = number.value_or(0);
  return number.has_value();
}

bool LanguageConfig::TryReadFlag(const String& value, int& v) {
  v = Flag::Empty;
  if (value.IsEmpty()) return true;
  // A word's place is its bit, so the order must match Flag: "switch|create" gives 1 | 2 = 3.
  const Array<String> wordOfBit{"switch", "create", "disable"};
  v = Flag::None;
  for (const String& word : value.Split(u'|')) {
    if (word.IsEmpty()) continue;
    const int bit = wordOfBit.IndexOf(word.ToLower().Trim());
    if (bit < 0) return false;
    v |= 1 << bit;
  }
  return true;
}

void LanguageConfig::Load(const Bytes& src) {
  settings_.clear();
  flag_ = Flag::Empty;
  Parser parser(*this);
  // Counts the lines that are not empty, so the number in the message leaves empty lines out.
  int number = 0;
  for (const String& rawLine : StringUtil::GetString(src).Split(u'\n')) {
    if (!rawLine.IsEmpty()) ++number;
    const String line = rawLine.Trim();
    if (line.IsEmpty() || line.StartsWith(";") || parser.Read(line.Utf8())) continue;
    throw FormatException(String("Failed to load language setting.\r\n") + number + ":" +
                          line.Replace("\t", " "));
  }
  // Ranks entries of equal priority by their order. Three entries of priority 1 end at 103, 102
  // and 101. Up to 100 entries, this cannot lift one to the level of a higher configured priority.
  int raise = static_cast<int>(settings_.size());
  for (Settings& entry : settings_) entry.priority_ += raise--;
}

LanguageConfig::Settings LanguageConfig::GetLanguageSettings(const String& code) const {
  const String full = code.ToLower().Trim();
  const String language = full.Split(u'-')[0];
  // "fr-CA" is sought as "fr-ca" and then as "fr".
  const Settings* entry = FindLast(full) ? FindLast(full) : FindLast(language);
  Settings settings = entry ? *entry : Settings{full};

  const Settings defaults = Defaults(language);
  if (settings.priority_ == -1) settings.priority_ = defaults.priority_;
  // The file's global flag goes before the build's default. Only Empty is filled, so a flag of
  // None stays None.
  for (int fallback : {flag_, defaults.flag_}) {
    if (settings.flag_ == Flag::Empty) settings.flag_ = fallback;
  }
  return settings;
}

// Searches from the end, so the later of two entries for a code counts. The pointer leads into
// settings_ and is good only until that changes.
const LanguageConfig::Settings* LanguageConfig::FindLast(const String& code) const {
  const auto found =
      std::ranges::find(settings_.rbegin(), settings_.rend(), code, &Settings::code_);
  return found == settings_.rend() ? nullptr : &*found;
}

LanguageConfig::Settings LanguageConfig::Defaults(const String& language) const {
  constexpr int kOpen = Flag::Switch | Flag::Create;
  const Settings disabled{language, 0, Flag::Disable};
  const bool builtIn = language == "ja" || language == "en";
  switch (Config::LANGUAGE) {
    case Language::JAPANESE:
      return language == "ja" ? Settings{language, enable_ ? kPreferred : 0, Flag::None} : disabled;
    case Language::ENGLISH:
      if (!enable_) return language == "en" ? Settings{language, 0, Flag::None} : disabled;
      // Japanese keeps a rank of 100 in an English build, but is disabled unless the file gives a
      // flag.
      if (language == "ja") return Settings{language, kPriorityStep, Flag::Disable};
      return Settings{language, builtIn ? kPreferred : 0, kOpen};
    case kAutomaticLanguage:
      // The language in effect gets 200, the other built-in one 100 and the rest 0. Without an
      // archive only the language in effect stays enabled, with no permissions.
      if (language == (Language::Japanese() ? "ja" : "en"))
        return Settings{language, kPreferred, enable_ ? kOpen : Flag::None};
      return enable_ ? Settings{language, builtIn ? kPriorityStep : 0, kOpen} : disabled;
    default:
      return Settings{language, 0, Flag::None};
  }
}

}  // namespace fw
