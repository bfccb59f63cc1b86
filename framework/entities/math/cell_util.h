// Cell footprints, borders, ranges and distances on the entity framework's grid.
#pragma once

#include <utility>
#include <vector>

#include "framework/base/geometry.h"
#include "framework/entities/math/math_values.h"

namespace ecs::math {

using Cell = math::Vector2D<int>;

// A cell and its offset from the cell that a range was measured from.
struct CellOffset {
  Cell cell;
  Cell offset;
};

// The border cells of a rectangle, row by row from the top, each row from the left, worked out
// as they are walked. Every walk starts again from the first cell.
class BorderCells {
 public:
  BorderCells(int xi, int yi, int width, int height, bool excludeCorner)
      : xi_(xi), yi_(yi), width_(width), height_(height), excludeCorner_(excludeCorner) {}

  class Iterator {
   public:
    Iterator(const BorderCells* cells, int position) : cells_(cells), position_(position) {
      SkipInnerCells();
    }
    Cell operator*() const;
    Iterator& operator++();
    bool operator==(const Iterator& other) const { return position_ == other.position_; }

   private:
    void SkipInnerCells();

    const BorderCells* cells_ = nullptr;
    int position_ = 0;  // row-major index into the rectangle
  };

  Iterator begin() const { return Iterator(this, 0); }
  Iterator end() const { return Iterator(this, CellCount()); }

 private:
  int CellCount() const { return width_ > 0 && height_ > 0 ? width_ * height_ : 0; }
  bool IsListed(int column, int row) const;

  int xi_ = 0;
  int yi_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool excludeCorner_ = false;
};

struct CellUtil {
  // The cells of a footprint at (xi, yi), row by row. Facing RIGHT or LEFT the footprint is
  // turned: `height` columns by `width` rows.
  static std::vector<Cell> GetRange(int xi, int yi, int width, int height, int dir);
  static std::vector<Cell> GetRange(const fw::Rect& rect, int dir);
  static BorderCells GetRect(int xi, int yi, int width, int height, bool excludeCorner);
  // Every cell within Manhattan distance range - 1, each once, the start cell first, in the
  // order of a depth-first walk.
  static std::vector<CellOffset> GetRange(int xi, int yi, int range);
  static void Visit4Cells(std::vector<CellOffset>& cells, int sx, int sy, int xi, int yi,
                          int range);
  static bool IsInRadius(int xi1, int yi1, int xi2, int yi2, int radius);
  static int MeasureManhattanDistance(int xi1, int yi1, int xi2, int yi2);
};

}  // namespace ecs::math
