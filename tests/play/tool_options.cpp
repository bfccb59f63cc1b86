/*
 * Builds a table from option names to small functions that parse a value into the caller's own
 * variable, then runs the command line through it. The setters hold references, so the fields must
 * outlive every Read. Registering a name again replaces its earlier setter.
 */
#include "tests/play/tool_options.h"

#include <iostream>

namespace play {

ToolOptions& ToolOptions::Number(const std::string& name, int& field) {
  setters_[name] = [&field](const std::string& value) { field = std::stoi(value); };
  return *this;
}

ToolOptions& ToolOptions::Number(const std::string& name, unsigned& field) {
  setters_[name] = [&field](const std::string& value) { field = std::stoul(value); };
  return *this;
}

ToolOptions& ToolOptions::Number(const std::string& name, uint64_t& field) {
  setters_[name] = [&field](const std::string& value) { field = std::stoull(value); };
  return *this;
}

ToolOptions& ToolOptions::Number(const std::string& name, std::optional<int>& field) {
  // The assignment happens only when the option is read, so the optional is otherwise left as the
  // caller had it.
  setters_[name] = [&field](const std::string& value) { field = std::stoi(value); };
  return *this;
}

ToolOptions& ToolOptions::Text(const std::string& name, std::string& field) {
  setters_[name] = [&field](const std::string& value) { field = value; };
  return *this;
}

ToolOptions& ToolOptions::Folders(const std::string& name,
                                  std::vector<std::filesystem::path>& field) {
  setters_[name] = [&field](const std::string& value) { field.emplace_back(value); };
  return *this;
}

bool ToolOptions::Read(int argc, char** argv) const {
  constexpr int kFirstOption = 1;
  for (int word = kFirstOption; word < argc; word += 2) {
    const auto setter = setters_.find(argv[word]);
    // With argc 4, as in "tool --a 3 --b", word 3 has no value and Read fails, though the field of
    // --a is already set.
    if (setter == setters_.end() || word + 1 == argc) return false;
    try {
      setter->second(argv[word + 1]);
    } catch (const std::logic_error&) {  // not a number, or out of range
      return false;
    }
  }
  return true;
}

int WrongUse(const char* usage) {
  constexpr int kExitWrongUse = 2;
  std::cerr << usage;
  return kExitWrongUse;
}

}  // namespace play
