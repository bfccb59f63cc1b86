// The four grid directions of the entity framework. Rows grow downwards, so UP lowers y.
#pragma once

#include <array>

#include "framework/entities/math/math_values.h"

namespace ecs::math {

struct Direction {
  static constexpr int RIGHT = 0;
  static constexpr int LEFT = 1;
  static constexpr int UP = 2;
  static constexpr int DOWN = 3;
  static constexpr int END = 4;  // the number of directions

  // The order in which directions are walked.
  static constexpr std::array<int, END> DIRECTIONS = {RIGHT, LEFT, UP, DOWN};
  // The step of each direction, indexed by direction.
  static const std::array<math::Vector2D<int>, END> OFFSETS;

  // (dir + 2) mod 4. With these numbers that is not the opposite direction: RIGHT gives UP.
  static int Invert(int dir);
  // The direction from cell 1 to cell 2. A tie between the spans, and no span at all, answer a
  // vertical direction (UP for none).
  static int Look(int xi1, int yi1, int xi2, int yi2);
};

}  // namespace ecs::math
