/*
 * Holds the settings as one map from key to value, guarded by one mutex. Load reads a file and
 * hands its text to Parse, which builds a new map and swaps it in whole; Set changes a single
 * entry. The typed readers fetch their text through Get and convert it after the lock is released,
 * and a value they can't use goes to ThrowValueError, which looks up its line. The mutex is not
 * recursive, so nothing that holds it may call another function that locks it.
 */
#include "framework/base/settings.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>

#include "framework/base/boxed_values.h"
#include "platform/files/files.h"

namespace fw::Settings {
namespace {

// Each value with the line of the file that set it.
struct Value {
  String text;
  // Stays 0 for a value that came from Set.
  int line = 0;
};
using Values = std::map<String, Value>;

constexpr const char* kDefaultFile = "/settings.ini";
constexpr char16_t kByteOrderMark = 0xFEFF;

std::mutex mutex;
Values values;

// "[name]" groups the settings below it. The names of settings are unique without it.
bool IsSectionLine(const String& line) { return line.StartsWith("[") && line.EndsWith("]"); }

Values ParseLines(const String& text) {
  Values parsed;
  int lineNumber = 0;
  // A byte order mark left in place would hide a '#' or '[' at the start of the first line.
  for (const String& rawLine : text.Replace(String(kByteOrderMark, 1), "").Split(u'\n')) {
    // Counted before any line is skipped, so that the numbers match the file as an editor shows
    // it.
    ++lineNumber;
    // Trimming also takes the '\r' off lines that end in "\r\n".
    const String line = rawLine.Trim();
    if (line.IsEmpty() || line[0] == u'#' || IsSectionLine(line)) continue;
    const int equals = line.IndexOf(u'=');
    // -1 means no '=' and 0 an empty key. Only the first '=' divides, so "a = b = c" sets a to "b
    // = c".
    if (equals <= 0) throw LineError(lineNumber);
    // A repeated key takes the value and the line number of its last appearance.
    parsed[line.Substring(0, equals).Trim()] = {line.Substring(equals + 1).Trim(), lineNumber};
  }
  return parsed;
}

// The line that set the key; 0 when no line did.
int LineOf(const String& key) {
  const std::scoped_lock lock(mutex);
  const auto found = values.find(key);
  return found == values.end() ? 0 : found->second.line;
}

// Call this without holding the mutex, as LineOf locks it.
[[noreturn]] void ThrowValueError(const String& key, const char* rule, const String& problem) {
  throw ValueError(key, LineOf(key), rule, key + " " + problem + ".");
}

// Texts of the game's tables.
constexpr const char* kTrueOrFalse = "<1> には true か false を<br>書いてください。";
constexpr const char* kWholeNumber = "<1> には整数を書いてください。";
constexpr const char* kHexadecimal = "<1> には16進数を書いてください。";

}  // namespace

// The line itself stays out of the message: it may hold a key.
LineError::LineError(int line)
    : FormatException(String("Line ") + line + " of the settings is not key = value."),
      line_(line) {}

ValueError::ValueError(const String& key, int line, const char* rule, const String& problem)
    : FormatException((line > 0 ? String("Line ") + line + " of the settings: " : "The setting ") +
                      problem),
      key_(key),
      line_(line),
      rule_(rule) {}

UnfitFile::UnfitFile(const String& path, Why why)
    : IOException("The settings file " + path +
                  (why == Why::NotAFile ? " is not a plain file." : " is too large.")),
      why_(why) {}

String Folder() {
  const String configHome = std::getenv("XDG_CONFIG_HOME");
  // An unset variable gives a null String, which fails this test like a relative path does, and
  // the home folder is used instead.
  if (configHome.StartsWith("/")) return configHome + "/vendoria";
  const std::optional<std::string> home = platform::HomeFolder();
  return home ? String(*home) + "/.config/vendoria" : String();
}

void Load(const String& path) {
  std::optional<std::vector<uint8_t>> bytes;
  try {
    bytes = platform::ReadSmallFile(path.Utf8(), kLargestFileBytes);
  } catch (const platform::UnfitFile& unfit) {
    const bool tooLarge = unfit.Reason() == platform::UnfitFile::Why::TooLarge;
    throw UnfitFile(path, tooLarge ? UnfitFile::Why::TooLarge : UnfitFile::Why::NotAFile);
  } catch (const platform::FileError&) {
    bytes.reset();
  }
  if (!bytes) throw IOException("Cannot read the settings file " + path);
  Parse(std::string(bytes->begin(), bytes->end()));
}

void Parse(const String& text) {
  // Parsed before the lock and before `values` is touched, so a bad line throws and leaves the old
  // settings as they were.
  Values parsed = ParseLines(text);
  const std::scoped_lock lock(mutex);
  values = std::move(parsed);
}

String DefaultFile() {
  const String folder = Folder();
  // The null has to be passed on by hand: joining makes a String that is not null, and the result
  // would be "/settings.ini" in the root folder.
  return folder.IsNull() ? folder : folder + kDefaultFile;
}

void LoadDefault() {
  const String path = DefaultFile();
  if (path.IsNull()) return;
  std::error_code error;
  // With the error code, exists does not throw on a path it can't examine; it answers false and
  // nothing is loaded.
  if (std::filesystem::exists(path.Utf8(), error)) Load(path);
}

String Get(const String& key, const String& fallback) {
  const std::scoped_lock lock(mutex);
  const auto found = values.find(key);
  // A line such as "key =" counts as missing.
  return found == values.end() || found->second.text.IsEmpty() ? fallback : found->second.text;
}

int GetInt(const String& key, int fallback) {
  const String value = Get(key);
  if (value.IsNull()) return fallback;
  if (const auto number = JInteger::TryParseInt(value)) return *number;
  ThrowValueError(key, kWholeNumber, "must be a whole number");
}

bool GetBool(const String& key, bool fallback) {
  const String value = Get(key).ToLower();
  // IsNull would not do here, because ToLower returns a String that is not null even for a missing
  // setting.
  if (value.IsEmpty()) return fallback;
  if (Array<String>{"true", "yes", "on", "1"}.Contains(value)) return true;
  if (Array<String>{"false", "no", "off", "0"}.Contains(value)) return false;
  ThrowValueError(key, kTrueOrFalse, "must be true or false");
}

namespace {

int HexDigit(char16_t c, const String& key) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  ThrowValueError(key, kHexadecimal, "is not hexadecimal");
}

}  // namespace

Bytes GetHexBytes(const String& key, const String& fallback, int length) {
  const String text = Get(key, fallback);
  // The fallback goes through the same checks as a value from the file. With the length settled
  // here, the loop can read two digits for each byte: "5a" is 5 * 16 + 10 = 90.
  if (text.Length() != length * 2) {
    ThrowValueError(key, kHexadecimal, String("is not ") + length + " bytes");
  }
  Bytes bytes(length);
  for (int i = 0; i < length; ++i) {
    const int high = HexDigit(text[i * 2], key);
    const int low = HexDigit(text[i * 2 + 1], key);
    bytes[i] = static_cast<uint8_t>(high * 16 + low);
  }
  return bytes;
}

bool IsDebug() { return GetBool("debug"); }

void Set(const String& key, const String& value) {
  const std::scoped_lock lock(mutex);
  // Replaces the line number too, so an error about this value no longer points at the file.
  values[key] = {value};
}

void Clear() { Parse(""); }

}  // namespace fw::Settings
