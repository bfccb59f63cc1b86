#pragma once

#include <vector>

#include "framework/media/media_fwd.h"
#include "game/core/prelude.h"

namespace game {

// The ripples that spread from where the player taps a screen.
class TouchEffectControler {
 public:
  // Starts one when the pointer went down in this frame.
  void Update();
  // Ripples age as they are drawn.
  void Draw(Graphics& g);

 private:
  struct Ripple {
    int x = 0;
    int y = 0;
    int frame = 0;
  };

  std::vector<Ripple> ripples_;
};

}  // namespace game
