// Limits of a value as the entity framework uses them: when min lies above max, min wins.
#pragma once

#include <algorithm>

namespace ecs::math {

template <typename T>
constexpr T ClampMax(T value, T max) {
  return std::min(value, max);
}

template <typename T>
constexpr T ClampMin(T value, T min) {
  return std::max(value, min);
}

template <typename T>
constexpr T Clamp(T value, T min, T max) {
  return ClampMin(ClampMax(value, max), min);
}

}  // namespace ecs::math
