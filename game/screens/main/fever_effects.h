#pragma once

#include <vector>

#include "framework/media/media_fwd.h"
#include "game/core/prelude.h"

namespace game {

// The confetti, the fireworks and the banner that open a fever.
class FeverEffects {
 public:
  void Draw(Graphics& g);

 private:
  struct Firework {
    int x = 0;
    int y = 0;
    int age = 0;  // in draws
  };

  void LaunchFireworks();
  void DrawFireworks(Graphics& g);

  std::vector<Firework> firework_;
};

}  // namespace game
