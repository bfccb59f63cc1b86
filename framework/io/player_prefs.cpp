/*
 * Passes typed values to the platform's preference store. Getters, setters and deletion all turn
 * the caller's key into the stored one through StoredKey, so a value is found again as long as
 * Config's settings stay the same.
 */
#include "framework/io/player_prefs.h"

#include "framework/base/config.h"
#include "framework/io/file_errors.h"
#include "platform/files/preferences.h"

namespace fw::PlayerPrefs {
namespace {

namespace store = platform::preferences;

std::string StoredKey(const String& key) { return GetKey(key).Utf8(); }

// Nothing when the key is absent or holds another type.
template <typename T>
std::optional<T> Get(const String& key) {
  const std::optional<store::Value> value = store::Get(StoredKey(key));
  if (!value || !std::holds_alternative<T>(*value)) return std::nullopt;
  return std::get<T>(*value);
}

}  // namespace

// With the root folder "a/b/", key "hp" becomes "a_b_hp"; with no root folder it is "root_hp" or
// plain "hp".
String GetKey(const String& key) {
  if (!Config::ROOT_FOLDER.IsEmpty()) return Config::ROOT_FOLDER.Replace("/", "_") + key;
  return Config::MULTIPLE_PACKAGE ? "root_" + key : key;
}

int GetInt(const String& key, int defaultValue) { return Get<int>(key).value_or(defaultValue); }

float GetFloat(const String& key, float defaultValue) {
  return Get<float>(key).value_or(defaultValue);
}

String GetString(const String& key, const String& defaultValue) {
  const std::optional<std::string> text = Get<std::string>(key);
  return text ? String(*text) : defaultValue;
}

void SetInt(const String& key, int value) { store::Set(StoredKey(key), value); }
void SetFloat(const String& key, float value) { store::Set(StoredKey(key), value); }
void SetString(const String& key, const String& value) { store::Set(StoredKey(key), value.Utf8()); }
// Accepts a value of any type, so after SetInt a key is present here while GetFloat still answers
// its default.
bool HasKey(const String& key) { return store::Get(StoredKey(key)).has_value(); }
void DeleteKey(const String& key) { store::Remove(StoredKey(key)); }

void DeleteAll() {
  // Clear knows no prefixes and would take the other modules' values too.
  if (Config::MULTIPLE_PACKAGE) throw Exception("DeleteAll は使えません。");
  store::Clear();
}

void Save() { WithFileErrors(store::Save); }

}  // namespace fw::PlayerPrefs
