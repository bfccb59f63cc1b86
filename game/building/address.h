#pragma once

// The geometry of the building's grid.

namespace game {

inline constexpr int FLOOR_MAX = 28;
inline constexpr int BLOCK_MAX = 24;
inline constexpr int OFF_GFLOOR = 8;     // the ground floor; 0 to 7 are the basements
inline constexpr int OUT_TENANT = -100;  // both coordinates of a point in the road band
inline constexpr int CELL_W = 60;        // in map pixels
inline constexpr int CELL_H = 64;
inline constexpr int ROAD_BAND_H = 56;  // between the ground floor and the first basement

// A cell of the grid: x is the block, y the floor.
struct Address {
  int x = 0;
  int y = 0;

  constexpr bool InGrid() const { return x >= 0 && x < BLOCK_MAX && y >= 0 && y < FLOOR_MAX; }
  constexpr bool operator==(const Address&) const = default;
};

inline constexpr Address ROAD_ADDRESS{OUT_TENANT, OUT_TENANT};

// A whole-pixel position or offset, on the map or on the display.
struct Pixel {
  int x = 0;
  int y = 0;

  constexpr bool operator==(const Pixel&) const = default;
};

// A rectangle of cells, all four bounds included.
struct CellArea {
  int top = 0;
  int bottom = 0;
  int first = 0;
  int last = 0;

  constexpr bool Contains(int x, int y) const {
    return x >= first && x <= last && y >= bottom && y <= top;
  }
  constexpr bool operator==(const CellArea&) const = default;
};

}  // namespace game
