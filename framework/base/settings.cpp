#include "framework/base/settings.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "framework/base/boxed_values.h"
#include "platform/engine/files.h"

namespace fw::Settings {
namespace {

using Values = std::map<String, String>;

constexpr const char* kDefaultFile = "/settings.ini";
constexpr char16_t kByteOrderMark = 0xFEFF;

std::mutex mutex;
Values values;

// "[name]" groups the settings below it. The names of settings are unique without it.
bool IsSectionLine(const String& line) { return line.StartsWith("[") && line.EndsWith("]"); }

Values ParseLines(const String& text) {
  Values parsed;
  int lineNumber = 0;
  for (const String& rawLine : text.Replace(String(kByteOrderMark, 1), "").Split(u'\n')) {
    ++lineNumber;
    const String line = rawLine.Trim();
    if (line.IsEmpty() || line[0] == u'#' || IsSectionLine(line)) continue;
    const int equals = line.IndexOf(u'=');
    if (equals <= 0) throw LineError(lineNumber);
    parsed[line.Substring(0, equals).Trim()] = line.Substring(equals + 1).Trim();
  }
  return parsed;
}

}  // namespace

// The line itself stays out of the message: it may hold a key.
LineError::LineError(int line)
    : FormatException(String("Line ") + line + " of the settings is not key = value."),
      line_(line) {}

String Folder() {
  const String configHome = std::getenv("XDG_CONFIG_HOME");
  if (configHome.StartsWith("/")) return configHome + "/vendoria";
  const std::optional<std::string> home = platform::HomeFolder();
  return home ? String(*home) + "/.config/vendoria" : String();
}

void Load(const String& path) {
  std::error_code error;
  std::ifstream file(path.Utf8(), std::ios::binary);
  if (!file || std::filesystem::is_directory(path.Utf8(), error)) {
    throw IOException("Cannot read the settings file " + path);
  }
  std::ostringstream text;
  text << file.rdbuf();
  Parse(text.str());
}

void Parse(const String& text) {
  Values parsed = ParseLines(text);
  const std::scoped_lock lock(mutex);
  values = std::move(parsed);
}

String DefaultFile() {
  const String folder = Folder();
  return folder.IsNull() ? folder : folder + kDefaultFile;
}

void LoadDefault() {
  const String path = DefaultFile();
  if (path.IsNull()) return;
  std::error_code error;
  if (std::filesystem::exists(path.Utf8(), error)) Load(path);
}

String Get(const String& key, const String& fallback) {
  const std::scoped_lock lock(mutex);
  const auto found = values.find(key);
  return found == values.end() || found->second.IsEmpty() ? fallback : found->second;
}

int GetInt(const String& key, int fallback) {
  const String value = Get(key);
  if (value.IsNull()) return fallback;
  if (const auto number = JInteger::TryParseInt(value)) return *number;
  throw FormatException("The setting " + key + " must be a whole number.");
}

bool GetBool(const String& key, bool fallback) {
  const String value = Get(key).ToLower();
  if (value.IsEmpty()) return fallback;
  if (Array<String>{"true", "yes", "on", "1"}.Contains(value)) return true;
  if (Array<String>{"false", "no", "off", "0"}.Contains(value)) return false;
  throw FormatException("The setting " + key + " must be true or false.");
}

namespace {

int HexDigit(char16_t c, const String& key) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  throw FormatException("The setting " + key + " is not hexadecimal.");
}

}  // namespace

Bytes GetHexBytes(const String& key, const String& fallback, int length) {
  const String text = Get(key, fallback);
  if (text.Length() != length * 2) {
    throw FormatException("The setting " + key + " is not " + length + " bytes.");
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
  values[key] = value;
}

void Clear() { Parse(""); }

}  // namespace fw::Settings
