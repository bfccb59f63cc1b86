#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/base/geometry.h"
#include "framework/base/types.h"
#include "framework/media/media_fwd.h"

namespace fw {

class InputStream;

// The contents of an ".opt" file: how to assemble an image from pieces of other images at drawing
// time. It describes either a grid of equal cells or a list of frame rectangles.
class ComposedImage {
 public:
  static constexpr int kSelf = -1;

  struct Piece {
    int ref = kSelf;  // index of the source image
    int x = 0;        // within the cell or frame
    int y = 0;
    int srcX = 0;
    int srcY = 0;
    int srcW = 0;
    int srcH = 0;

    bool operator==(const Piece&) const = default;
  };
  using Pieces = std::vector<Piece>;  // in drawing order

  struct Frame {
    Rect rect;
    Pieces pieces;
  };

  // Throws on a damaged file.
  explicit ComposedImage(InputStream& stream);

  bool HasFrames() const { return blockWidth < 0; }
  // Null outside the grid.
  const Pieces* CellPieces(int column, int row) const;
  // Null unless a frame has exactly this rectangle.
  const Pieces* FramePieces(int u, int v, int width, int height) const;

  int blockWidth = -1;  // -1 in the frame layout
  int blockHeight = -1;
  int widthNum = 0;
  int heightNum = 0;
  std::vector<Pieces> cells;  // row by row
  std::vector<Frame> frames;
};

}  // namespace fw
