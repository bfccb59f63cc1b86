#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gpu/gpu.h"

namespace fw {

class IApplication;

using ApplicationFactory = std::function<std::unique_ptr<IApplication>()>;

struct ProgramInfo {
  std::string command;
  std::string title;
  std::string version;
  std::string summary;
};

// Loads the settings from `file`, or else from the default file when there is one. A bad line, or
// a default file that cannot be read, is reported as a start problem and leaves no settings; a
// named file that cannot be read throws IOException.
void LoadSettings(const std::optional<std::string>& file);

// The setting "gpu.compose_on_cpu": true composes what the game draws into its render targets on
// the CPU wherever that can be done as the renderer would, false leaves all of it to the renderer,
// and without it the renderer's kind decides. Throws Settings::ValueError for a malformed value.
platform::TargetDrawing TargetDrawingSetting();

// A program's whole life on a desktop: its command line, its settings, and the application in a
// window until that ends. What keeps it from starting is said in one line on the error stream.
// `arguments` are those after the command's name. Returns the exit status.
int Launch(const ProgramInfo& program, const std::vector<std::string>& arguments,
           const ApplicationFactory& makeApplication);

}  // namespace fw
