#pragma once

#include <limits>

namespace game {

namespace FormEditorConfig {
constexpr int FPS = 30;
}

// Counts one frame, starting again from 0 before the counter would overflow.
constexpr void CountFrame(int& counter) {
  counter = (counter + 1) % std::numeric_limits<int>::max();
}

}  // namespace game
