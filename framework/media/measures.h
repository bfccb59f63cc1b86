#pragma once

// Turning measured lengths into whole units.

#include "framework/base/types.h"

namespace fw {

// Rounds down, but a length that float error has left just short of a unit still reaches it.
inline int WholeUnits(float length) {
  constexpr float kSlack = 0.01f;
  return ToInt(length + kSlack);
}

// Rounds up, but a length that is only just past a unit does not take the next.
inline int CoveringUnits(float length) {
  constexpr float kAlmostOne = 0.9f;
  return ToInt(length + kAlmostOne);
}

// Like WholeUnits, with the finer slack that a count of pixels needs.
inline int WholePixels(float length) {
  constexpr float kSlack = 0.001f;
  return ToInt(length + kSlack);
}

}  // namespace fw
