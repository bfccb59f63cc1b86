#pragma once

#include <vector>

#include "framework/media/media_fwd.h"
#include "game/core/prelude.h"

namespace game {

// A turning ring of coloured dots, inside which sparks spring out and draw back. It moves as it is
// drawn.
class DotRing {
 public:
  // Keeps the radius within its limits.
  void Grow(float by);
  void Draw(Graphics& g, int centerX, int centerY);

 private:
  enum class Burst { IN, OUT };

  void DrawRing(Graphics& g);
  void SpringOut(Graphics& g);
  void DrawBack(Graphics& g);
  void DrawSpark(Graphics& g, int index, int pass, float distance) const;

  float radius = 22;
  Burst nowState = Burst::OUT;
  std::vector<float> sparks_;  // how far each has come, in time
  int rotation_ = 0;
  int introCounter_ = 0;
  int burstCounter_ = 0;
};

}  // namespace game
