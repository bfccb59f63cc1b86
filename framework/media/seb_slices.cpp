// Bars of three pieces and panels of nine.
#include <algorithm>
#include <optional>

#include "framework/media/seb.h"

namespace fw {
namespace {

using WrapModes = Seb::WrapModes;
constexpr int kOwnSize = Seb::kOwnSize;

// Added to the head frame or layer. The top row of a panel has the same three numbers, so it can
// be drawn as a bar.
enum BarPiece : int { kFirstCap, kMiddle, kLastCap };
// Row by row from the top left. The list can end at kBottomLeft because the rest of the bottom row
// is reached as the middle and last cap of a bar that starts there.
enum PanelPiece : int { kTopLeft, kTop, kTopRight, kLeft, kCentre, kRight, kBottomLeft };

enum class Axis { kHorizontal, kVertical };

// The pieces of a bar or panel: consecutive frames, or consecutive layers of one frame.
class Pieces {
 public:
  static Pieces InFrames(const Seb& seb, int head) { return {seb, std::nullopt, head}; }
  static Pieces InLayers(const Seb& seb, int frame, int head) { return {seb, frame, head}; }

  Rect Bounds(int piece) const {
    return frame_ ? seb_.GetBRect(*frame_, head_ + piece) : seb_.GetBRect(head_ + piece);
  }
  // When the pieces are frames, this draws all layers of the piece, while Fill and Tile use just
  // its layer 0.
  void Draw(Graphics& g, int piece, float x, float y) const {
    seb_.Draw(g, x, y, Frame(piece), frame_ ? Layer(piece) : Seb::kAllLayers);
  }
  void Fill(Graphics& g, int piece, const RectF& area, WrapModes horizontal,
            WrapModes vertical) const {
    seb_.DrawRectLayer(g, area.X, area.Y, area.Width, area.Height, Frame(piece), Layer(piece),
                       horizontal, vertical);
  }
  void Tile(Graphics& g, int piece, float x, float y, int width, int height) const {
    seb_.DrawRepeatLayer(g, x, y, width, height, Frame(piece), Layer(piece));
  }

 private:
  Pieces(const Seb& seb, std::optional<int> frame, int head)
      : seb_(seb), frame_(frame), head_(head) {}

  int Frame(int piece) const { return frame_.value_or(head_ + piece); }
  int Layer(int piece) const { return frame_ ? head_ + piece : 0; }

  // Held by reference, so a Pieces must not outlive the Seb it was made from.
  const Seb& seb_;
  // Empty when the pieces are frames; head_ is then a frame number, otherwise a layer number.
  std::optional<int> frame_;
  int head_;
};

// Where the pieces of a bar are drawn, relative to the bar's position.
struct BarLayout {
  struct Offset {
    int x = 0;
    int y = 0;
  };

  Offset first;
  Offset middle;
  Offset last;
  int middleLength = 0;
};

// A negative X on the first cap means that the caps hang outside `width`. The middle then runs
// from the first cap's right edge to the last cap's left edge: with a first cap at X -8, 10 wide,
// and a last cap at X -2, a width of 100 puts the middle at 2 with a length of 96.
BarLayout HorizontalOfFrames(const Pieces& pieces, int width) {
  const Rect first = pieces.Bounds(kFirstCap);
  const Rect last = pieces.Bounds(kLastCap);
  if (first.X < 0) return {{}, {first.Right(), 0}, {width, 0}, last.X + width - first.Right()};
  // A width of 100 with caps of 10 and 12 leaves 78, and the last cap goes to 88. With a width of
  // 15 the inside is 0, and the caps stand side by side, 22 wide, which is more than was asked.
  const int inside = std::max(width - first.Width - last.Width, 0);
  return {{}, {first.Width, 0}, {first.Width + inside, 0}, inside};
}

// Here it is a negative Y on the first cap that marks hanging caps.
BarLayout VerticalOfFrames(const Pieces& pieces, int height) {
  const Rect first = pieces.Bounds(kFirstCap);
  const Rect last = pieces.Bounds(kLastCap);
  if (first.Y < 0) return {{}, {0, first.Bottom()}, {0, height}, last.Y + height - first.Bottom()};
  const int inside = std::max(height - first.Height - last.Height, 0);
  return {{}, {0, first.Height}, {0, first.Height + inside}, inside};
}

// Layers carry offsets within their shared frame, so these are subtracted to land an edge where
// the layout wants it. With caps 10 and 12 wide, a width of 100 and a last cap at X 30, the last
// offset is 10 + 78 - 30 = 58, and drawing adds the 30 back to reach 88.
BarLayout HorizontalOfLayers(const Pieces& pieces, int width) {
  const Rect first = pieces.Bounds(kFirstCap);
  const Rect middle = pieces.Bounds(kMiddle);
  const Rect last = pieces.Bounds(kLastCap);
  if (first.X < 0) {
    return {{0, -first.Y}, {first.Right(), -middle.Y}, {width - last.X, -last.Y}, width};
  }
  const int inside = std::max(width - first.Width - last.Width, 0);
  return {{-first.X, -first.Y},
          {first.Width - middle.X, -middle.Y},
          {first.Width + inside - last.X, -last.Y},
          inside};
}

// With hanging caps, each piece's X is cancelled so that the pieces line up on the bar's x.
// Otherwise they keep their own X, whereas HorizontalOfLayers cancels both offsets in that case.
BarLayout VerticalOfLayers(const Pieces& pieces, int height) {
  const Rect first = pieces.Bounds(kFirstCap);
  const Rect middle = pieces.Bounds(kMiddle);
  const Rect last = pieces.Bounds(kLastCap);
  if (first.Y < 0) {
    return {{-first.X, 0}, {-middle.X, first.Bottom()}, {-last.X, height - last.Y}, height};
  }
  const int inside = std::max(height - first.Height - last.Height, 0);
  return {{0, -first.Y}, {0, first.Height - middle.Y}, {0, first.Height + inside - last.Y}, inside};
}

void DrawBar(Graphics& g, float x, float y, const Pieces& pieces, Axis axis, const BarLayout& at) {
  // The middle goes first so that the caps cover it where they overlap. A bar too short for a
  // middle has a length of zero or less here and gets just its caps.
  if (at.middleLength > 0) {
    const bool across = axis == Axis::kHorizontal;
    pieces.Tile(g, kMiddle, x + at.middle.x, y + at.middle.y, across ? at.middleLength : kOwnSize,
                across ? kOwnSize : at.middleLength);
  }
  pieces.Draw(g, kFirstCap, x + at.first.x, y + at.first.y);
  pieces.Draw(g, kLastCap, x + at.last.x, y + at.last.y);
}

// Like DrawBar, but scales every piece to `thickness`.
void DrawThickBar(Graphics& g, float x, float y, const Pieces& pieces, Axis axis,
                  const BarLayout& at, int thickness) {
  // Caps keep their own length along the bar and are scaled only across it: a cap of 10 by 20 in a
  // horizontal bar 40 thick is drawn 10 by 40.
  const auto lengthOf = [&](int piece) {
    const Rect bounds = pieces.Bounds(piece);
    return axis == Axis::kHorizontal ? bounds.Width : bounds.Height;
  };
  // The middle piece decides the thickness, and caps of another thickness are scaled to match it.
  if (thickness == kOwnSize) {
    const Rect middle = pieces.Bounds(kMiddle);
    thickness = axis == Axis::kHorizontal ? middle.Height : middle.Width;
  }
  const auto fill = [&](int piece, BarLayout::Offset offset, int length, WrapModes along) {
    if (axis == Axis::kHorizontal) {
      pieces.Fill(g, piece, RectF(x + offset.x, y + offset.y, length, thickness), along,
                  WrapModes::Scale);
    } else {
      pieces.Fill(g, piece, RectF(x + offset.x, y + offset.y, thickness, length), WrapModes::Scale,
                  along);
    }
  };
  if (at.middleLength > 0) fill(kMiddle, at.middle, at.middleLength, WrapModes::Repeat);
  fill(kFirstCap, at.first, lengthOf(kFirstCap), WrapModes::Scale);
  fill(kLastCap, at.last, lengthOf(kLastCap), WrapModes::Scale);
}

// The corners that decide a panel's measures.
struct Corners {
  // The right column's width is taken from the top right corner and the bottom row's height from
  // the bottom left one; the bottom right corner is not measured.
  explicit Corners(const Pieces& pieces)
      : topLeft(pieces.Bounds(kTopLeft)),
        topRight(pieces.Bounds(kTopRight)),
        bottomLeft(pieces.Bounds(kBottomLeft)) {}

  bool HangOutside() const { return topLeft.X < 0; }
  int InsideWidth(int width) const { return std::max(width - topLeft.Width - topRight.Width, 0); }
  int InsideHeight(int height) const {
    return std::max(height - topLeft.Height - bottomLeft.Height, 0);
  }

  Rect topLeft;
  Rect topRight;
  Rect bottomLeft;
};

}  // namespace

void Seb::DrawHorizontal(Graphics& g, float x, float y, int width, int head) const {
  const Pieces pieces = Pieces::InFrames(*this, head);
  DrawBar(g, x, y, pieces, Axis::kHorizontal, HorizontalOfFrames(pieces, width));
}

void Seb::DrawHorizontalLayer(Graphics& g, float x, float y, int width, int frame,
                              int headLayer) const {
  const Pieces pieces = Pieces::InLayers(*this, frame, headLayer);
  DrawBar(g, x, y, pieces, Axis::kHorizontal, HorizontalOfLayers(pieces, width));
}

void Seb::DrawHorizontalRect(Graphics& g, float x, float y, int width, int height, int head) const {
  const Pieces pieces = Pieces::InFrames(*this, head);
  DrawThickBar(g, x, y, pieces, Axis::kHorizontal, HorizontalOfFrames(pieces, width), height);
}

void Seb::DrawHorizontalRectLayer(Graphics& g, float x, float y, int width, int height, int frame,
                                  int headLayer) const {
  const Pieces pieces = Pieces::InLayers(*this, frame, headLayer);
  DrawThickBar(g, x, y, pieces, Axis::kHorizontal, HorizontalOfLayers(pieces, width), height);
}

void Seb::DrawVertical(Graphics& g, float x, float y, int height, int head) const {
  const Pieces pieces = Pieces::InFrames(*this, head);
  DrawBar(g, x, y, pieces, Axis::kVertical, VerticalOfFrames(pieces, height));
}

void Seb::DrawVerticalLayer(Graphics& g, float x, float y, int height, int frame,
                            int headLayer) const {
  const Pieces pieces = Pieces::InLayers(*this, frame, headLayer);
  DrawBar(g, x, y, pieces, Axis::kVertical, VerticalOfLayers(pieces, height));
}

void Seb::DrawVerticalRect(Graphics& g, float x, float y, int width, int height, int head) const {
  const Pieces pieces = Pieces::InFrames(*this, head);
  DrawThickBar(g, x, y, pieces, Axis::kVertical, VerticalOfFrames(pieces, height), width);
}

void Seb::DrawVerticalRectLayer(Graphics& g, float x, float y, int width, int height, int frame,
                                int headLayer) const {
  const Pieces pieces = Pieces::InLayers(*this, frame, headLayer);
  BarLayout layout = VerticalOfLayers(pieces, height);
  // Puts the middle's left edge on x and takes the first cap's bottom as its start. Hanging caps
  // already have this layout, so it changes the middle only where the caps fit inside; its length
  // stays.
  layout.middle = {-pieces.Bounds(kMiddle).X, pieces.Bounds(kFirstCap).Bottom()};
  DrawThickBar(g, x, y, pieces, Axis::kVertical, layout, width);
}

// The edges and the centre rely on their own offsets to sit below the top row.
void Seb::DrawRectLayer(Graphics& g, float x, float y, int width, int height, int frame,
                        int headLayer) const {
  const Pieces pieces = Pieces::InLayers(*this, frame, headLayer);
  const Corners corners(pieces);
  float topRow = y;
  float bottomRow = y + height;
  if (corners.HangOutside()) {
    if (height > 0) {
      pieces.Tile(g, kLeft, x, y + corners.topLeft.Bottom(), kOwnSize, height);
      pieces.Tile(g, kCentre, x, y, width, height);
      pieces.Tile(g, kRight, x + width - corners.topRight.X, y + corners.topRight.Bottom(),
                  kOwnSize, height);
    }
    // DrawHorizontalLayer cancels the corner's own Y, so it is added back here: a corner at Y -8
    // is passed in at y - 8 and is drawn there, above the panel.
    topRow += corners.topLeft.Y;
  } else {
    const int insideWidth = corners.InsideWidth(width);
    const int insideHeight = corners.InsideHeight(height);
    // The sides and the centre are skipped together when either inside measure is zero.
    if (insideWidth > 0 && insideHeight > 0) {
      pieces.Tile(g, kLeft, x, y, kOwnSize, insideHeight);
      pieces.Tile(g, kCentre, x, y, insideWidth, insideHeight);
      pieces.Tile(g, kRight, x + width - pieces.Bounds(kRight).X - corners.topRight.Width, y,
                  kOwnSize, insideHeight);
    }
    // When the corners need more room than was asked, the rows take the larger size: corners 10
    // and 12 wide turn a width of 15 into 22. The bottom row moves down in the same way.
    width = corners.topLeft.Width + insideWidth + corners.topRight.Width;
    bottomRow = y + corners.topLeft.Height + insideHeight;
  }
  DrawHorizontalLayer(g, x, topRow, width, frame, headLayer);
  DrawHorizontalLayer(g, x, bottomRow, width, frame, headLayer + kBottomLeft);
}

void Seb::DrawRect(Graphics& g, float x, float y, int width, int height, int head) const {
  const Pieces pieces = Pieces::InFrames(*this, head);
  const Corners corners(pieces);
  const Rect& topLeft = corners.topLeft;
  const Rect& topRight = corners.topRight;
  float bottomRow = y + height;
  if (corners.HangOutside()) {
    // Reaches from the top corner's bottom to the bottom corner's top: with a top corner at Y -8,
    // 10 high, and a bottom one at Y -2, a height of 60 gives 56.
    const int edgeHeight = corners.bottomLeft.Y + height - topLeft.Bottom();
    if (edgeHeight > 0) {
      pieces.Tile(g, kLeft, x, y + topLeft.Bottom(), kOwnSize, edgeHeight);
      pieces.Tile(g, kCentre, x, y, width, height);
      pieces.Tile(g, kRight, x + width, y + topRight.Bottom(), kOwnSize, edgeHeight);
    }
  } else {
    const int insideWidth = corners.InsideWidth(width);
    const int insideHeight = corners.InsideHeight(height);
    if (insideWidth > 0 && insideHeight > 0) {
      pieces.Tile(g, kLeft, x, y + topLeft.Height, kOwnSize, insideHeight);
      pieces.Tile(g, kCentre, x + topLeft.Width, y + topLeft.Height, insideWidth, insideHeight);
      pieces.Tile(g, kRight, x + width - topRight.Width, y + topRight.Height, kOwnSize,
                  insideHeight);
    }
    width = topLeft.Width + insideWidth + topRight.Width;
    bottomRow = y + topLeft.Height + insideHeight;
  }
  // Hanging corners need no shift of the top row here, because a bar made of frames keeps its
  // pieces' own Y.
  DrawHorizontal(g, x, y, width, head);
  DrawHorizontal(g, x, bottomRow, width, head + kBottomLeft);
}

}  // namespace fw
