/*
 * Draws a bar in two passes: the base sprite shows the empty half of the image, and the full half
 * goes over it, cut to the value.
 */
#include "game/screens/runtime/gauge.h"

#include "framework/graphics/graphics.h"
#include "framework/media/image.h"

namespace game {

void Gauge::SetImage(const ImagePtr& image) {
  MySprite::SetImage(image);
  if (!image) return;
  SetUV(0, 0, isVertical_ ? width_ / 2 : width_, isVertical_ ? height_ : height_ / 2);
}

void Gauge::Draw(Graphics& g) {
  MySprite::Draw(g);
  if (!image_) return;
  if (isVertical_) {
    // At height 40 and value 0.25, 10 rows are drawn from y + 30.
    const int filled = ToInt(height_ * value_);
    g.DrawImage(image_, pos_.x, pos_.y + height_ - filled, width_, v_, width_, filled);
  } else {
    g.DrawImage(image_, pos_.x, pos_.y, u_, height_, ToInt(width_ * value_), height_);
  }
}

}  // namespace game
