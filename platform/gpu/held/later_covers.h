// The covers of work that is as it was in the last frame, each at its place among the frame's
// work, found by where they lie: a frame at the widest zoom holds a thousand and more, and each
// change that it weighs against them meets only a few.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gpu/held/color_cover.h"

namespace platform {

// What earlier work changes under the pixels that a later cover paints over does not show. Places
// count the pieces matched with the last frame's: a matched piece is at twice their number before
// it, plus one, and a piece that is not matched, in either frame, at twice the number before it.
struct LaterCover {
  size_t place = 0;
  const ColorCover* cover = nullptr;
};

class LaterCovers {
 public:
  // `covers` in the order of their places, in a target of this size.
  LaterCovers(std::vector<LaterCover> covers, int width, int height);

  // Into `met`, in the order of their places: the covers after `place` whose pixels meet `area`.
  void Meeting(const PixelRect& area, size_t place, std::vector<const ColorCover*>& met) const;

 private:
  // Pixels to a side of the square cells by which covers are found.
  static constexpr int kCellSize = 64;

  struct CellSpan {
    int firstColumn = 0;
    int endColumn = 0;
    int firstRow = 0;
    int endRow = 0;
  };
  CellSpan CellsOf(const PixelRect& area) const;

  std::vector<LaterCover> covers_;
  int columns_ = 0;
  int rows_ = 0;
  // The covers that meet each cell, cell after cell, each cell's in the order of their places.
  std::vector<uint32_t> firstOfCell_;  // of each cell in `coversOfCells_`, and where the last ends
  std::vector<uint32_t> coversOfCells_;
  // The covers found by `Meeting`, kept from call to call, since a frame asks about each of a
  // thousand changes and more.
  mutable std::vector<uint32_t> found_;
};

}  // namespace platform
