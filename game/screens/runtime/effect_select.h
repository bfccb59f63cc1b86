#pragma once

#include "framework/media/media_fwd.h"
#include "game/screens/runtime/area.h"

namespace game {

// Draws the nine parts of a selection frame's image on the edges of `area`, grown on every side.
void DrawSelectionFrame(Graphics& g, const ImagePtr& image, const Area& area, int growth,
                        int alpha);

// The frame around a list's selected cell: it swells and fades, again and again.
class EffectSelect {
 public:
  static constexpr int DEFAULT_MAX_SIZE = 6;

  // On a covered screen it comes to rest, invisible.
  void Update(bool isTopForm);
  void Draw(Graphics& g) const;

  Area area;
  bool isVisible = false;

 private:
  int counter_ = 0;
  int plusSize_ = 0;
  int transparency_ = 0;
};

// The frame around the key focus: opaque, and breathing.
class EffectSelectKeyFocus {
 public:
  void Update();
  void Draw(Graphics& g, const Area& area) const;

 private:
  int counter_ = 0;
  int plusSize_ = 0;
};

// A frame that swells a little with each draw, for screens that mark something by hand.
class PulsingFrame {
 public:
  void Draw(Graphics& g, const Area& area);

 private:
  int counter_ = 0;
};

}  // namespace game
