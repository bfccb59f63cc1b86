/*
 * Holds the step of each grid direction and finds the direction between two cells from the longer
 * of their spans.
 */
#include "framework/entities/math/direction.h"

#include <cstdlib>

namespace ecs::math {

const std::array<math::Vector2D<int>, Direction::END> Direction::OFFSETS = {
    math::Vector2D<int>(1, 0), math::Vector2D<int>(-1, 0), math::Vector2D<int>(0, -1),
    math::Vector2D<int>(0, 1)};

int Direction::Invert(int dir) { return (dir + 2) % END; }

int Direction::Look(int xi1, int yi1, int xi2, int yi2) {
  const int dx = xi2 - xi1;
  const int dy = yi2 - yi1;
  // From (0, 0), cell (3, -2) answers RIGHT and (2, 2) answers DOWN.
  if (std::abs(dx) > std::abs(dy)) return dx < 0 ? LEFT : RIGHT;
  return dy > 0 ? DOWN : UP;
}

}  // namespace ecs::math
