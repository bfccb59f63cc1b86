#pragma once

#include "platform/gpu/gpu.h"

namespace fw {

// Four channels from 0 to 1; white by default.
using Color = platform::Color;

}  // namespace fw
