#pragma once

#include "framework/media/balloon.h"
#include "game/core/prelude.h"

namespace game {

// The screens' speech balloon. It may hold several lines, stand on any side of the point that its
// tail ends at, and reveal its text letter by letter.
class MyBalloon : public Balloon {
 public:
  explicit MyBalloon(const String& text = "", int color = COLOR_BLUE) : Balloon(text, color) {}

  // A new text restarts the reveal.
  void SetText(const String& text);
  // Advances the reveal.
  void Update();
  void Flush() { isFinishedOneByOne_ = true; }
  // `anchor` is the side of the balloon that faces the point.
  void Draw(Graphics& g, float x, float y, int anchor, const Matrix4& matrix = {});

  bool IsDispOneByOne = false;
  int SpeedOneByOne = 1000;  // thousandths of a character in 50 ms

 private:
  Box Measure(float tipX, float tipY, int textWidth, int fontHeight) const override;
  void DrawFrame(Graphics& g, const Box& box) const override;
  // The nine-slice's corners overhang a box narrower than two of them, so the frame keeps the
  // balloon's clip.
  std::optional<RectangleF> FrameReach(const Box&) const override { return std::nullopt; }
  String ShownPart(const String& text) const override;
  Vec2i CornerFromTip(const Box& upright) const;
  void DrawTail(Graphics& g, const Vec2& tip) const;
  bool IsSideways() const;

  int anchor_ = 0;
  int64_t beginTime_ = 0;
  int revealed_ = 0;  // characters
  bool isFinishedOneByOne_ = false;
};

}  // namespace game
