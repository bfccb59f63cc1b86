#pragma once

#include "game/screens/runtime/my_sprite.h"

namespace game {

// A bar that fills from the left or the bottom. Its image holds the empty look and then the full
// one: below it, or in a vertical gauge beside it.
class Gauge : public MySprite {
 public:
  explicit Gauge(bool isVertical) : isVertical_(isVertical) {}

  void SetImage(const ImagePtr& image) override;
  // From 0 to 1.
  void SetValue(float value) { value_ = value; }
  void Draw(Graphics& g) override;

 private:
  float value_ = 0;
  bool isVertical_ = false;
};

}  // namespace game
