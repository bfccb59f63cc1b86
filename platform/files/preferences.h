#pragma once

// One persistent store of small values by key, kept in the user's data folder. A change reaches
// the disk at once, so a killed game loses none. Any thread may call.

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform::preferences {

using Value = std::variant<int, float, std::string>;

std::optional<Value> Get(const std::string& key);
std::vector<std::string> Keys();

// A change that the disk refuses holds for this run, and Save reports the failure.
void Set(const std::string& key, Value value);
void Remove(const std::string& key);
void Clear();

// Writes what the disk has refused so far; throws FileError when it still does.
void Save();

}  // namespace platform::preferences
