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

// The setting "debug.steps_per_frame", a test aid: the store runs that many of its steps for each
// frame shown while it plays on with no mode or menu open, so that a test which plays through the
// window sees a game year in minutes. 1 without it, and at most kMostStepsPerFrame. Throws
// Settings::ValueError for a malformed value.
inline constexpr int kMostStepsPerFrame = 60;
int StepsPerFrameSetting();

// A program's whole life on a desktop: its command line, its settings, and the application in a
// window until that ends. What keeps it from starting is said in one line on the error stream.
// `arguments` are those after the command's name. Returns the exit status.
int Launch(const ProgramInfo& program, const std::vector<std::string>& arguments,
           const ApplicationFactory& makeApplication);

}  // namespace fw
