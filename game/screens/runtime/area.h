#pragma once

#include "framework/graphics/rectangle.h"
#include "game/core/prelude.h"

namespace game {

// The rectangle that a widget takes up, in game units.
struct Area {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;

  constexpr Area Moved(int dx, int dy) const { return {x + dx, y + dy, w, h}; }
  // Both are strict: what only touches an edge does not count.
  constexpr bool Overlaps(const Area& other) const {
    return other.x < x + w && x < other.x + other.w && other.y < y + h && y < other.y + other.h;
  }
  constexpr bool Surrounds(int pointX, int pointY) const {
    return Overlaps({pointX, pointY, 0, 0});
  }
  // The smallest area that holds this one and the other, joined as boxes are.
  constexpr Area Joined(const Area& other) const {
    const BoxI both = BoxI{x, y, w, h}.Joined({other.x, other.y, other.w, other.h});
    return {both.x, both.y, both.width, both.height};
  }

  bool operator==(const Area&) const = default;
};

// How far a touch region reaches beyond what is drawn.
struct Margin {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  constexpr Area Around(const Area& area) const {
    return {area.x - left, area.y - top, area.w + left + right, area.h + top + bottom};
  }
};

}  // namespace game
