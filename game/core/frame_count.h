#pragma once

#include <limits>

namespace game {

// Counts one frame, starting again from 0 before the counter would overflow.
constexpr void CountFrame(int& counter) {
  counter = (counter + 1) % std::numeric_limits<int>::max();
}

}  // namespace game
