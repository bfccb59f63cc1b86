/*
 * Gives the framework's float and integer points their game names and lets the integer one key
 * hash containers.
 */
#pragma once

#include <cstdint>
#include <functional>

#include "framework/graphics/matrix.h"

namespace game {

// Plain points {x, y}.
using VecF2D = fw::Vec2;
using Vector2D = fw::Vec2i;

}  // namespace game

template <>
struct std::hash<game::Vector2D> {
  size_t operator()(const game::Vector2D& point) const {
    // Without the cast a negative y would sign-extend over the upper half, where x sits.
    return std::hash<int64_t>()(int64_t{point.x} << 32 | static_cast<uint32_t>(point.y));
  }
};
