/*
 * Sorts covers into a grid of square cells, so that a query tests only those near its area. The
 * constructor lays the cells' lists end to end in one array, each holding positions in `covers_`
 * in rising order. `Meeting` relies on that order, and on covers that came sorted by place, to
 * skip the earlier ones by binary search.
 */
#include "platform/gpu/held/later_covers.h"

#include <algorithm>

namespace platform {

LaterCovers::LaterCovers(std::vector<LaterCover> covers, int width, int height)
    : covers_(std::move(covers)),
      columns_(std::max((width + kCellSize - 1) / kCellSize, 1)),
      rows_(std::max((height + kCellSize - 1) / kCellSize, 1)),
      firstOfCell_(size_t(columns_) * size_t(rows_) + 1, 0) {
  const auto eachCellOf = [&](const LaterCover& cover, const auto& step) {
    const CellSpan cells = CellsOf(cover.cover->pixels);
    for (int row = cells.firstRow; row < cells.endRow; ++row) {
      for (int column = cells.firstColumn; column < cells.endColumn; ++column) {
        step(size_t(row) * size_t(columns_) + size_t(column));
      }
    }
  };
  for (const LaterCover& cover : covers_) {
    // Counted one slot up, so that the running sums below turn counts into starts: counts of 2, 0
    // and 3 become 0, 2, 2, 5.
    eachCellOf(cover, [&](size_t cell) { ++firstOfCell_[cell + 1]; });
  }
  for (size_t cell = 1; cell < firstOfCell_.size(); ++cell) {
    firstOfCell_[cell] += firstOfCell_[cell - 1];
  }
  // A copy of the starts to advance while filling, since `Meeting` needs those in `firstOfCell_`
  // unchanged.
  std::vector<uint32_t> next(firstOfCell_.begin(), firstOfCell_.end() - 1);
  coversOfCells_.resize(firstOfCell_.back());
  for (size_t nth = 0; nth < covers_.size(); ++nth) {
    eachCellOf(covers_[nth], [&](size_t cell) { coversOfCells_[next[cell]++] = uint32_t(nth); });
  }
}

// None for an empty area, or one beside the target.
LaterCovers::CellSpan LaterCovers::CellsOf(const PixelRect& area) const {
  if (IsEmpty(area)) return {};
  // Division rounds toward zero, so without the -1 an area over x -10 to -6, beside the target,
  // would land in column 0.
  const auto cell = [](int pixel) { return pixel < 0 ? -1 : pixel / kCellSize; };
  const int firstColumn = std::max(cell(area.x), 0);
  const int lastColumn = std::min(cell(area.x + area.width - 1), columns_ - 1);
  const int firstRow = std::max(cell(area.y), 0);
  const int lastRow = std::min(cell(area.y + area.height - 1), rows_ - 1);
  if (lastColumn < firstColumn || lastRow < firstRow) return {};
  return {firstColumn, lastColumn + 1, firstRow, lastRow + 1};
}

void LaterCovers::Meeting(const PixelRect& area, size_t place,
                          std::vector<const ColorCover*>& met) const {
  met.clear();
  // A cover at `place` itself is left out.
  const auto later = std::ranges::upper_bound(covers_, place, {}, &LaterCover::place);
  const auto first = static_cast<uint32_t>(later - covers_.begin());
  std::vector<uint32_t>& found = found_;
  found.clear();
  const CellSpan cells = CellsOf(area);
  for (int row = cells.firstRow; row < cells.endRow; ++row) {
    for (int column = cells.firstColumn; column < cells.endColumn; ++column) {
      const size_t cell = size_t(row) * size_t(columns_) + size_t(column);
      const auto begin = coversOfCells_.begin() + firstOfCell_[cell];
      const auto end = coversOfCells_.begin() + firstOfCell_[cell + 1];
      for (auto nth = std::lower_bound(begin, end, first); nth != end; ++nth) {
        if (Meets(area, covers_[*nth].cover->pixels)) found.push_back(*nth);
      }
    }
  }
  // A cover over several cells is found once in each; sorting brings its repeats together and
  // restores the order of places.
  std::ranges::sort(found);
  const auto repeated = std::ranges::unique(found);
  found.erase(repeated.begin(), repeated.end());
  for (const uint32_t nth : found) met.push_back(covers_[nth].cover);
}

}  // namespace platform
