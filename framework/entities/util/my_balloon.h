// A one-line speech balloon of the entity framework: a nine-slice frame around a shadowed text, a
// tail under it pointing at the point it is drawn at, optional pieces or caller-drawn rooms beside
// the text, and clipping against a clip rectangle and mask rectangles.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/base/string.h"
#include "framework/graphics/matrix.h"
#include "framework/graphics/rectangle.h"
#include "framework/media/media_fwd.h"

namespace fw {
class Graphics;
}

namespace ecs::ui {

class MyBalloon {
 public:
  static constexpr int COLOR_BLUE = static_cast<int>(0xFF0C45FB);
  static constexpr int COLOR_RED = static_cast<int>(0xFFFF3838);
  static constexpr int COLOR_BLACK = static_cast<int>(0xFF1E1E1E);
  static constexpr int COLOR_SHADOW = static_cast<int>(0xFFACACAC);
  enum class Colors : int {
    Blue = COLOR_BLUE,
    Red = COLOR_RED,
    Black = COLOR_BLACK,
    Shadow = COLOR_SHADOW
  };
  // The frame's sprite in the common resource set: frames 0 to 8 are the nine slices, 9 the tail.
  static constexpr int kBalloonSeb = 129;
  static constexpr int kKeepLayer = -1;

  // `y` is the top of the text line.
  using BalloonRender = std::function<void(fw::Graphics& g, float y, const fw::RectangleF& left,
                                           const fw::RectangleF& right)>;
  using BalloonRender2 = std::function<void(fw::Graphics& g, float y, const fw::RectangleF& left,
                                            const fw::RectangleF& right, int frame)>;

  MyBalloon(const fw::String& text, int color);
  MyBalloon(const MyBalloon& balloon);
  MyBalloon& operator=(const MyBalloon&) = delete;

  // Back to the defaults; WidthMax and the side pieces' frames stay.
  void Init(const fw::String& text, int color);
  // Every setting of the other balloon but WidthMax; the masks are the other's own rectangles.
  void Init(const MyBalloon& from);

  const fw::String& Text() const { return text_; }
  void SetText(const fw::String& text);

  void AddMask(int x, int y, int width, int height);
  void SetClip(int x, int y, int width, int height);
  void SetSpace(int left, int right, int top, int bottom, BalloonRender render);
  void SetSpace(int left, int right, int top, int bottom, BalloonRender2 render);
  // The side rooms as wide as their pieces, plus 1.
  void SetSpace(fw::SebPtr leftSeb, int leftFrame, fw::SebPtr rightSeb, int rightFrame, int top,
                int bottom, BalloonRender render);
  void SetSpace(fw::SebPtr leftSeb, int leftFrame, fw::SebPtr rightSeb, int rightFrame, int top,
                int bottom, BalloonRender2 render);
  void SetTail(bool show) { isTail_ = show; }
  void SetShadow(bool show, int color);

  // The tail's tip at (x, y). `layer` is a depth layer, or kKeepLayer.
  void Draw(fw::Graphics& g, float x, float y, int layer);
  // `m` maps the clip and the masks into drawing coordinates.
  void Draw(fw::Graphics& g, float x, float y, const fw::Matrix4& m, int layer);
  // Tiles the area with layer 0 of the frame; -1 is the sprite's own size.
  static void DrawRepeat(fw::Graphics& g, float x, float y, int width, int height,
                         const fw::Seb& seb, int frame);

  static float Clamp(float val, float min, float max);
  static float ClampMin(float val, float min);
  static float ClampMax(float val, float max);

  int TextColor = 0;
  float Scale = 1;
  fw::SebPtr Seb;
  int FontSize = 0;
  int WidthMax = 0;  // below 1: no fitting
  int Frame = 0;     // counts draws

  const fw::RectangleF& leftSpaceRect() const { return leftSpaceRect_; }
  const fw::RectangleF& rightSpaceRect() const { return rightSpaceRect_; }

 private:
  struct Layout;
  struct Region;

  void SetRooms(int left, int right, int top, int bottom);
  int FittingFontSize(fw::Graphics& g) const;
  Layout Measure(fw::Graphics& g, float x, float y, int fontSize) const;
  bool FindVisibleRegion(const Layout& layout, float x, float y, float x0, float y0,
                         const fw::Matrix4& m, Region& region) const;
  void DrawFrame(fw::Graphics& g, const Layout& layout, float x, float y) const;
  void DrawText(fw::Graphics& g, const Layout& layout) const;
  void DrawSides(fw::Graphics& g, const Layout& layout);

  fw::String text_;
  bool isTail_ = true;
  int leftSpace_ = 0;
  int rightSpace_ = 0;
  int topSpace_ = 0;
  int bottomSpace_ = 0;
  bool isClip_ = false;
  int shadowColor_ = COLOR_SHADOW;
  bool isShadow_ = true;
  fw::SebPtr leftSpaceSeb_;
  int leftSpaceSebFrame_ = 0;
  fw::SebPtr rightSpaceSeb_;
  int rightSpaceSebFrame_ = 0;
  BalloonRender render_;
  BalloonRender2 render2_;
  std::vector<std::shared_ptr<fw::Rectangle>> maskList_;
  fw::RectangleF clip_;
  fw::RectangleF leftSpaceRect_;
  fw::RectangleF rightSpaceRect_;
};

}  // namespace ecs::ui
