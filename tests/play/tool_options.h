#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace play {

// The options of a developer's program, each a "--name VALUE" pair that sets the field it names.
class ToolOptions {
 public:
  ToolOptions& Number(const std::string& name, int& field);
  ToolOptions& Number(const std::string& name, unsigned& field);
  ToolOptions& Number(const std::string& name, uint64_t& field);
  // Stays empty when the option is not given.
  ToolOptions& Number(const std::string& name, std::optional<int>& field);
  ToolOptions& Text(const std::string& name, std::string& field);
  // Each time the option is given, its folder is added.
  ToolOptions& Folders(const std::string& name, std::vector<std::filesystem::path>& field);

  // False on a word that names no option, or an option without its value.
  bool Read(int argc, char** argv) const;

 private:
  std::map<std::string, std::function<void(const std::string&)>> setters_;
};

// Prints how to use the program, and answers the exit status of a wrong use.
int WrongUse(const char* usage);

}  // namespace play
