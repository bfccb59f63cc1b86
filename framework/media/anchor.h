// Groups of the anchor bits of `Graphics`.
#pragma once

#include "framework/graphics/graphics.h"

namespace fw {

inline constexpr int kHorizontalAnchors =
    Graphics::ANCHOR_LEFT | Graphics::ANCHOR_CENTER | Graphics::ANCHOR_RIGHT;
inline constexpr int kVerticalAnchors =
    Graphics::ANCHOR_TOP | Graphics::ANCHOR_MIDDLE | Graphics::ANCHOR_BOTTOM;

// Such a text has to move down as its font shrinks, to stay in the middle of its line.
constexpr bool HangsFromTop(int anchor) {
  return (anchor & (Graphics::ANCHOR_MIDDLE | Graphics::ANCHOR_BOTTOM)) == 0;
}

}  // namespace fw
