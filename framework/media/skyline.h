#pragma once

#include <optional>
#include <vector>

namespace fw {

// Packs rectangles into an area of a fixed size, each as high up as it can go, and of the places
// equally high, the one farthest left. The lowest edge of what is packed, column by column, is a
// skyline (seen from below, as rows count downward); a rectangle rests on it and raises it.
class Skyline {
 public:
  struct Corner {
    int left = 0;
    int top = 0;
  };

  // Each rectangle keeps `gap` free columns to its right and rows below it, within the area.
  Skyline(int width, int height, int gap);

  // The top-left corner of a place for the rectangle, taken; none where it fits nowhere.
  std::optional<Corner> Take(int width, int height);

 private:
  // The lowest taken row below a run of columns, plus one.
  struct Run {
    int left = 0;
    int width = 0;
    int top = 0;  // the first free row
  };

  // The row that a rectangle from the run `first` on would start at; none where it runs off the
  // area.
  std::optional<int> TopFrom(size_t first, int width) const;
  void Raise(int left, int width, int top);

  int width_ = 0;
  int height_ = 0;
  int gap_ = 0;
  std::vector<Run> runs_;  // left to right, covering every column
};

}  // namespace fw
