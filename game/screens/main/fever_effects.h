#pragma once

#include <vector>

#include "framework/media/media_fwd.h"
#include "game/core/prelude.h"

namespace game {

// The confetti, the fireworks and the banner that open a fever. The fireworks play on once a
// frame, in the main screen's update; drawing only shows them.
class FeverEffects {
 public:
  void Update();
  void Draw(Graphics& g) const;

 private:
  struct Firework {
    int x = 0;
    int y = 0;
    int age = 0;  // in frames
  };

  static bool IsFeverRunning();
  void LaunchFireworks();
  void DrawFireworks(Graphics& g) const;

  std::vector<Firework> firework_;
};

}  // namespace game
