/*
 * Turns rectangles and ranges on the grid into cells. The border iterator holds one row-major
 * index and steps over positions that IsListed rejects, so no list is stored. Footprints and
 * ranges are returned as complete lists, the latter built by the recursive Visit4Cells. Nothing
 * here knows the size of the map, so results may lie outside it or be negative.
 */
#include "framework/entities/math/cell_util.h"

#include <algorithm>
#include <cstdlib>

#include "framework/entities/math/direction.h"

namespace ecs::math {

// In a border 4 wide, position 7 is column 3 of row 1. Must not be called on end().
Cell BorderCells::Iterator::operator*() const {
  const int column = position_ % cells_->width_;
  const int row = position_ / cells_->width_;
  return Cell(cells_->xi_ + column, cells_->yi_ + row);
}

BorderCells::Iterator& BorderCells::Iterator::operator++() {
  ++position_;
  SkipInnerCells();
  return *this;
}

// Runs from the constructor too, so begin() already rests on a listed cell. Stopping at the cell
// count makes a finished walk equal to end().
void BorderCells::Iterator::SkipInnerCells() {
  const int count = cells_->CellCount();
  while (position_ < count &&
         !cells_->IsListed(position_ % cells_->width_, position_ / cells_->width_)) {
    ++position_;
  }
}

// A 4 by 3 rectangle lists 10 cells, or 8 without corners. A single cell is its own corner, so
// excluding corners leaves nothing.
bool BorderCells::IsListed(int column, int row) const {
  const bool edgeColumn = column == 0 || column == width_ - 1;
  const bool edgeRow = row == 0 || row == height_ - 1;
  if (!edgeColumn && !edgeRow) return false;
  return !(excludeCorner_ && edgeColumn && edgeRow);
}

// The anchor (xi, yi) stays the lowest corner when turned: 3 by 2 facing RIGHT covers 2 columns
// and 3 rows.
std::vector<Cell> CellUtil::GetRange(int xi, int yi, int width, int height, int dir) {
  const bool turned = dir == Direction::RIGHT || dir == Direction::LEFT;
  const int columns = turned ? height : width;
  const int rows = turned ? width : height;
  std::vector<Cell> cells;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) cells.emplace_back(xi + column, yi + row);
  }
  return cells;
}

std::vector<Cell> CellUtil::GetRange(const fw::Rect& rect, int dir) {
  return GetRange(rect.X, rect.Y, rect.Width, rect.Height, dir);
}

BorderCells CellUtil::GetRect(int xi, int yi, int width, int height, bool excludeCorner) {
  return BorderCells(xi, yi, width, height, excludeCorner);
}

// The start cell is listed even for a range of 0 or less.
std::vector<CellOffset> CellUtil::GetRange(int xi, int yi, int range) {
  std::vector<CellOffset> cells = {{Cell(xi, yi), Cell(0, 0)}};
  if (range > 1) Visit4Cells(cells, xi, yi, xi, yi, range - 1);
  return cells;
}

// `sx`, `sy` stay the start for the offsets, while `xi`, `yi` move. Known cells are walked again
// because they may first have been reached with fewer steps left; stopping there would lose cells.
// Range 3 gives 13 cells.
void CellUtil::Visit4Cells(std::vector<CellOffset>& cells, int sx, int sy, int xi, int yi,
                           int range) {
  for (const int dir : Direction::DIRECTIONS) {
    const int nx = xi + Direction::OFFSETS[dir].x;
    const int ny = yi + Direction::OFFSETS[dir].y;
    const bool known = std::any_of(cells.begin(), cells.end(), [&](const CellOffset& listed) {
      return listed.cell.x == nx && listed.cell.y == ny;
    });
    if (!known) cells.push_back({Cell(nx, ny), Cell(nx - sx, ny - sy)});
    // The walk goes on from every neighbour, new or not.
    if (range - 1 > 0) Visit4Cells(cells, sx, sy, nx, ny, range - 1);
  }
}

// The limit itself counts as inside: (0, 0) and (2, 1) are 3 apart, so radius 3 is true.
bool CellUtil::IsInRadius(int xi1, int yi1, int xi2, int yi2, int radius) {
  return MeasureManhattanDistance(xi1, yi1, xi2, yi2) <= radius;
}

int CellUtil::MeasureManhattanDistance(int xi1, int yi1, int xi2, int yi2) {
  return std::abs(xi1 - xi2) + std::abs(yi1 - yi2);
}

}  // namespace ecs::math
