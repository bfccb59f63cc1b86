#pragma once

#include "framework/base/types.h"

namespace fw {

// Cuts a command line at its spaces; double quotes keep a piece together, even an empty one.
Array<String> ParseLaunchArguments(const String& line);

}  // namespace fw
