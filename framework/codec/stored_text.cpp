/*
 * Swaps texts for their translations while data is read and, in the editor build, records new
 * texts while data is written. Both directions filter a text with TakesPart and look it up under
 * its KeyForm, so the two must stay in agreement. The table is one shared object that is filled at
 * most once by loading and is touched only under the mutex.
 */
#include "framework/codec/stored_text.h"

#include <mutex>

#include "framework/base/config.h"
#include "framework/base/hooks.h"
#include "framework/base/log.h"
#include "framework/io/asset_reader.h"
#include "framework/io/file_errors.h"

namespace fw::StreamUtil {
namespace {

constexpr const char* kTableFile = "translate_table.txt";
constexpr int kLongestText = 127;
// Links and the store's order numbers are data, not language.
constexpr FixedArray kUntranslatedPrefixes{"http://", "https://", "GPA."};

// Keys and their translations, in the order in which the keys first came.
struct Table {
  Vector<String> keys;
  // Parallel to `keys`: a translation has the index of its key, which Set keeps true by growing
  // both together.
  Vector<String> translations;

  void Set(const String& key, const String& translation) {
    if (!keys.Contains(key)) {
      keys.Add(key);
      translations.Add({});
    }
    // A repeated key keeps its place and takes the newer translation: "a" to "x", then "a" to "y",
    // leaves one entry, "y".
    translations[keys.IndexOf(key)] = translation;
  }
};

std::mutex mutex;
std::optional<Table> translateTable_;

// An empty text is left out as well, since all_of holds for no characters. "12" is left out, but
// "-12" takes part because of its sign.
bool TakesPart(const String& text) {
  const auto isDigit = [](char16_t unit) { return unit >= u'0' && unit <= u'9'; };
  const auto beginsText = [&](const char* prefix) { return text.StartsWith(prefix); };
  return !text.IsNull() && text.Length() <= kLongestText && !std::ranges::all_of(text, isDigit) &&
         std::ranges::none_of(kUntranslatedPrefixes, beginsText);
}

// The file holds one entry a line with a tab between the fields, so breaks and tabs inside a text
// become a backslash and a letter. The CRLF pair goes first, or its CR would stay in the key.
String KeyForm(const String& text) {
  return text.Replace("\r\n", "\n").Replace("\n", "\\n").Replace("\t", "\\t").Replace("\b", "");
}

// Packaged files are read on the UI thread. A table that cannot be read translates nothing.
Table LoadTable() {
  Table table;
  Bytes file;
  Guarded("translate_table", [&] {
    file = CallOnUiThread([] { return AssetReader::GetData(kTableFile); }).value_or(Bytes());
  });
  for (const String& line : Utf8Text(file).Split(u'\n')) {
    const Array<String> fields = line.Split(u'\t');
    if (fields.Length() >= 2) table.Set(fields[0], fields[1]);
  }
  return table;
}

// Loads without the lock: the UI thread may itself be waiting for it while it reads a text.
void EnsureTableLoaded() {
  {
    const std::scoped_lock lock(mutex);
    if (translateTable_) return;
  }
  Table loaded = LoadTable();
  const std::scoped_lock lock(mutex);
  // Another thread may have stored its table in the meantime; the first one stays. An empty table
  // counts as loaded too, so a failed read is not tried again.
  if (!translateTable_) translateTable_ = std::move(loaded);
}

void WriteSourceFile(const Table& table) {
  String text;
  for (int i = 0; i < table.keys.Size(); ++i) {
    if (i > 0) text += "\n";
    text += table.keys[i] + "\t" + table.translations[i];
  }
  const String path =
      platform::UserDataFolder() + "/Resources/Data/" + Config::ROOT_FOLDER + kTableFile;
  WithFileErrors([&] { platform::WriteFile(path.Utf8(), Utf8Bytes(text)); });
}

}  // namespace

String ReadTranslate(const String& text) {
  if (!TranslateEnable || !TakesPart(text)) return text;
  EnsureTableLoaded();
  const std::scoped_lock lock(mutex);
  const int index = translateTable_->keys.IndexOf(KeyForm(text));
  if (index < 0) return text;
  // Undoes the escapes of KeyForm. A translated text comes back with plain LF, even where the
  // stored one had CRLF.
  return translateTable_->translations[index].Replace("\\n", "\n").Replace("\\t", "\t");
}

void WriteTranslate(const String& text) {
  if (!Config::ZARNU_EDITOR || !TranslateEnable) return;
  const std::scoped_lock lock(mutex);
  Table& table = translateTable_ ? *translateTable_ : translateTable_.emplace();
  if (!TakesPart(text)) return;
  const String key = KeyForm(text);
  // Translations count as known too: with "Hello" to "Bonjour" in the table, saving "Bonjour" adds
  // no entry.
  if (table.keys.Contains(key) || table.translations.Contains(key)) return;
  Log::Info(text.Length() + String(":") + key);
  // A new text is its own translation until the file is edited.
  table.Set(key, key);
  WriteSourceFile(table);
}

}  // namespace fw::StreamUtil
