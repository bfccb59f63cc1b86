#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fw {

class IApplication;

using ApplicationFactory = std::function<std::unique_ptr<IApplication>()>;

struct ProgramInfo {
  std::string command;
  std::string title;
  std::string version;
  std::string summary;
};

// A program's whole life on a desktop: its command line, its settings, and the application in a
// window until that ends. What keeps it from starting is said in one line on the error stream.
// `arguments` are those after the command's name. Returns the exit status.
int Launch(const ProgramInfo& program, const std::vector<std::string>& arguments,
           const ApplicationFactory& makeApplication);

}  // namespace fw
