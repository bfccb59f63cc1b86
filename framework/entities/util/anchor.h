// Where a box placed by anchor bits starts: centre 2 and right 4 across, middle 32 and bottom 64
// down; centre wins over right and middle over bottom.
#pragma once

namespace ecs {

struct Corner {
  int x = 0;
  int y = 0;
  bool operator==(const Corner&) const = default;
};

// The top-left corner of a w by h box anchored at (x, y).
Corner AnchorCorner(int x, int y, int w, int h, int anchor);

}  // namespace ecs
