#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "framework/base/types.h"
#include "framework/graphics/matrix.h"
#include "framework/graphics/rectangle.h"
#include "framework/media/media_fwd.h"

namespace fw {

// The frames of a balloon's sprite set: nine slices of its box, then the tail.
namespace balloon_piece {
enum Piece : int {
  kTopLeft,
  kTop,
  kTopRight,
  kLeft,
  kCentre,
  kRight,
  kBottomLeft,
  kBottom,
  kBottomRight,
  kTail
};
}  // namespace balloon_piece

// A one-line speech balloon whose tail ends at the point it is drawn at. Drawn into an image, it
// records a copy of itself there, so that its text is drawn sharp when the image reaches the
// screen.
class Balloon {
 public:
  static constexpr int COLOR_BLUE = static_cast<int>(0xFF0C45FB);
  static constexpr int COLOR_RED = static_cast<int>(0xFFFF3838);
  static constexpr int COLOR_BLACK = static_cast<int>(0xFF1E1E1E);
  static constexpr int COLOR_SHADOW = static_cast<int>(0xFFACACAC);

  // Draws into the spaces beside the text; `y` is the top of the text line.
  using BalloonRender =
      std::function<void(Graphics& g, float y, const RectangleF& left, const RectangleF& right)>;
  using BalloonRender2 = std::function<void(Graphics& g, float y, const RectangleF& left,
                                            const RectangleF& right, int frame)>;

  // Needs the framework's resource set.
  Balloon(const String& text, int color);
  virtual ~Balloon() = default;
  // Back to the defaults, except for `WidthMax`.
  void Init(const String& text, int color);
  void Init(const Balloon& from) { *this = from; }

  const String& Text() const { return text_; }
  void SetText(const String& text);
  void SetTail(bool show) { isTail_ = show; }
  void SetShadow(bool show, int color);
  void SetClip(float x, float y, float width, float height);
  // Slides the box sideways to stand inside the clip that is in force where it reaches the screen,
  // as far as its tail still meets it, so that a speaker by an edge of the view stays readable.
  void SetKeepInsideClip(bool keep) { keepsInsideClip_ = keep; }
  // A mask cuts off the side that it covers, and hides the balloon when it covers anything else.
  void AddMask(int x, int y, int width, int height);

  void SetSpace(int left, int right, int top, int bottom, BalloonRender2 render = {});
  void SetSpace(int left, int right, int top, int bottom, const BalloonRender& render);
  // Side spaces as wide as the pictures that they show; either may be null.
  void SetSpace(SebPtr leftSeb, int leftFrame, SebPtr rightSeb, int rightFrame, int top, int bottom,
                BalloonRender2 render = {});
  void SetSpace(SebPtr leftSeb, int leftFrame, SebPtr rightSeb, int rightFrame, int top, int bottom,
                const BalloonRender& render);

  void Draw(Graphics& g, float x, float y);
  // `m` maps the clip and the masks into drawing coordinates.
  void Draw(Graphics& g, float x, float y, const Matrix4& m);

  // Tiles layer 0 of a frame, ignoring its offset. A size of -1 is the sprite's own.
  static void DrawRepeat(Graphics& g, float x, float y, int width, int height, const fw::Seb& seb,
                         int frame);
  // `min` wins over `max`.
  static float Clamp(float value, float min, float max) {
    return ClampMin(ClampMax(value, max), min);
  }
  static float ClampMin(float value, float min) { return value < min ? min : value; }
  static float ClampMax(float value, float max) { return value > max ? max : value; }

  int TextColor = 0;
  float Scale = 1;
  float scale2_ = 1;  // of the image that the balloon was recorded on
  SebPtr Seb;         // frames 0 to 8 are the nine pieces, and frame 9 the tail
  int FontSize = 9;
  int WidthMax = 0;  // of the text; below 1: no limit
  int Frame = 0;     // counts draws

 protected:
  struct Box {
    Vec2 tip;
    RectangleF outer;
    RectangleF inner;   // between the corner pieces
    float overlap = 0;  // of the text into each side of the frame
    float lineTop = 0;

    float ContentLeft() const { return inner.left - overlap; }
    float ContentRight() const { return inner.right + overlap; }
  };

  // What a balloon of another shape replaces.
  virtual Box Measure(float tipX, float tipY, int textWidth, int fontHeight) const;
  virtual void DrawFrame(Graphics& g, const Box& box) const;
  // Where `DrawFrame` can put pixels, in the units of the box; none where that is not known. A
  // balloon that draws another frame answers for its own.
  virtual std::optional<RectangleF> FrameReach(const Box& box) const;
  virtual String ShownPart(const String& text) const { return text; }
  bool HasTail() const { return isTail_; }
  int LeftSpace() const { return left_.space; }
  int RightSpace() const { return right_.space; }

 private:
  struct Side {
    int space = 0;
    SebPtr seb;
    int frame = 0;
  };
  // A piece of the frame in place: drawn whole at `at`, or its first layer tiled from `at` over
  // `tiled` (where -1 is the sprite's own size).
  struct PlacedPiece {
    int piece = 0;
    Vec2 at;
    std::optional<Vec2i> tiled;
  };

  void Record(Graphics& g, float x, float y) const;
  void DrawOnScreen(Graphics& g, float x, float y, const Matrix4& m) const;
  int FittingFontSize(Graphics& g, const String& text) const;
  Box SlidInsideClip(const Graphics& g, const Box& box) const;
  std::optional<RectangleF> VisibleArea(const Box& box, float x, float y, const Matrix4& m) const;
  std::optional<RectangleF> Reach(const Box& box, const String& text, int textWidth,
                                  int fontHeight) const;
  std::pair<float, float> SidePictureLefts(const Box& box) const;
  static RectangleF SideReach(const Side& side, float x, float lineTop, int fontHeight);
  bool ShowsWithinClip(Graphics& g, const Box& box, const String& text, int textWidth) const;
  std::vector<PlacedPiece> FramePieces(const Box& box) const;
  RectangleF ReachOf(const PlacedPiece& placed) const;
  void DrawFrameWithin(Graphics& g, const Box& box, const BoxF& limits) const;
  void DrawText(Graphics& g, const Box& box, const String& text, int fontSize) const;
  void DrawSides(Graphics& g, const Box& box, int fontHeight) const;

  String text_;
  bool isTail_ = true;
  bool isShadow_ = true;
  bool keepsInsideClip_ = false;
  int shadowColor_ = COLOR_SHADOW;
  Side left_;
  Side right_;
  int topSpace_ = 0;
  int bottomSpace_ = 0;
  BalloonRender2 render_;
  std::optional<RectangleF> clip_;
  std::vector<RectangleF> maskList_;
};

}  // namespace fw
