#pragma once

// The game is written in the framework's vocabulary, so its names need no prefix here.

#include "framework/base/types.h"

namespace game {
using namespace fw;
}  // namespace game
