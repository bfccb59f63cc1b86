#pragma once

#include "game/screens/runtime/save_or_load.h"

namespace game {

struct Pos {
  int x = 0;
  int y = 0;

  void SaveOrLoad(TwoWayStream stream);
  bool operator==(const Pos&) const = default;
};

namespace MyFormEditor {

// A rectangle of a screen. With a negative size it extends to the left of x, or above y.
struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  int GetX() const { return width < 0 ? x + width : x; }
  int GetY() const { return height < 0 ? y + height : y; }
  int GetWidth() const { return std::abs(width); }
  int GetHeight() const { return std::abs(height); }

  // A point on the left or top edge is contained, but not hit.
  bool Contains(int pointX, int pointY) const;
  bool IsHit(int pointX, int pointY) const;

  // From (x, y) as the bottom-right cell to the top-left one, and back.
  Rect ToUpLeftAnchor() const { return {x - width + 1, y - height + 1, width, height}; }
  Rect ToDownRightAnchor() const { return {x + width - 1, y + height - 1, width, height}; }

  void Serialize(OutputStream& out) const;
  void Deserialize(InputStream& in);
  bool operator==(const Rect&) const = default;
};

}  // namespace MyFormEditor
}  // namespace game
