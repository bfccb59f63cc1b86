#include "platform/files/preferences.h"

#include <fmt/format.h>

#include <charconv>
#include <iomanip>
#include <map>
#include <mutex>
#include <sstream>

#include "platform/files/files.h"

namespace platform::preferences {
namespace {

// The file has one entry a line: the index of the value's type, the quoted key, the quoted value.
struct Store {
  std::string path;
  std::map<std::string, Value> values;
  bool unsaved = false;
};

std::mutex mutex;
Store store;

template <typename Number>
Number ParseNumber(const std::string& text) {
  Number number{};
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

Value ParseValue(size_t type, const std::string& text) {
  if (type == Value(0).index()) return ParseNumber<int>(text);
  if (type == Value(0.0f).index()) return ParseNumber<float>(text);
  return text;
}

// Reading stops at the first damaged line.
std::map<std::string, Value> ReadValues(const std::string& path) {
  const auto bytes = ReadFile(path).value_or(std::vector<uint8_t>());
  std::istringstream lines(std::string(bytes.begin(), bytes.end()));
  std::map<std::string, Value> values;
  size_t type = 0;
  std::string key;
  std::string text;
  while (lines >> type >> std::quoted(key) >> std::quoted(text)) {
    values[key] = ParseValue(type, text);
  }
  return values;
}

// Without a home folder there is no file, and the values last for this run only.
std::string FileOfTheStore() {
  try {
    return UserDataFolder() + "/preferences";
  } catch (const NoHomeFolder&) {
    return "";
  }
}

// Follows the user's data folder, which tests move.
Store& CurrentStore() {
  const std::string path = FileOfTheStore();
  if (store.path == path) return store;
  store = {.path = path};
  try {
    store.values = ReadValues(path);
  } catch (const FileError&) {
    // An unreadable file gives the defaults; the saves beside it report the trouble.
  }
  return store;
}

void WriteIfUnsaved(Store& current) {
  if (!current.unsaved || current.path.empty()) return;
  std::ostringstream lines;
  for (const auto& [key, value] : current.values) {
    const std::string text =
        std::visit([](const auto& held) { return fmt::to_string(held); }, value);
    lines << value.index() << ' ' << std::quoted(key) << ' ' << std::quoted(text) << '\n';
  }
  const std::string text = lines.str();
  WriteFile(current.path, std::vector<uint8_t>(text.begin(), text.end()));
  current.unsaved = false;
}

template <typename Edit>
void Change(Edit edit) {
  const std::scoped_lock lock(mutex);
  Store& current = CurrentStore();
  const auto before = current.values;
  edit(current.values);
  if (current.values != before) current.unsaved = true;
  try {
    WriteIfUnsaved(current);
  } catch (const FileError&) {
    // Still marked unsaved, for Save to retry and report.
  }
}

}  // namespace

std::optional<Value> Get(const std::string& key) {
  const std::scoped_lock lock(mutex);
  const auto& values = CurrentStore().values;
  const auto found = values.find(key);
  if (found == values.end()) return std::nullopt;
  return found->second;
}

std::vector<std::string> Keys() {
  const std::scoped_lock lock(mutex);
  std::vector<std::string> keys;
  for (const auto& [key, value] : CurrentStore().values) keys.push_back(key);
  return keys;
}

void Set(const std::string& key, Value value) {
  Change([&](auto& values) { values[key] = std::move(value); });
}

void Remove(const std::string& key) {
  Change([&](auto& values) { values.erase(key); });
}

void Clear() {
  Change([](auto& values) { values.clear(); });
}

void Save() {
  const std::scoped_lock lock(mutex);
  WriteIfUnsaved(CurrentStore());
}

}  // namespace platform::preferences
