#pragma once

#include <optional>
#include <vector>

#include "framework/graphics/rectangle.h"
#include "framework/media/media_fwd.h"
#include "game/core/prelude.h"

namespace game {

// The confetti, the fireworks and the banner that open a fever. The fireworks play on once a
// frame, in the main screen's update; drawing only shows them. The banner crosses the middle of
// the view, or, where the shops in view lie there, the nearest band of sky, road or ground that
// it crosses clear of them, chosen as it comes so that it keeps its height.
class FeverEffects {
 public:
  void Update();
  void Draw(Graphics& g) const;
  // Where the banner shows in this frame, in game pixels; none while it does not.
  std::optional<BoxI> BannerBox() const;

 private:
  struct Firework {
    int x = 0;
    int y = 0;
    int age = 0;  // in frames
  };

  static bool IsFeverRunning();
  static bool IsBannerShown();
  // The top edge of the banner at its full height, where it crosses the view.
  static int BannerTop();
  void LaunchFireworks();
  void DrawFireworks(Graphics& g) const;

  std::vector<Firework> firework_;
  std::optional<int> bannerTop_;  // chosen as the banner comes, for as long as it shows
};

}  // namespace game
