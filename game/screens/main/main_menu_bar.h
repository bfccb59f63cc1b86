#pragma once

#include "framework/media/media_fwd.h"
#include "game/core/screen_bridge.h"

namespace game {

// The buttons that are stacked at the bottom right.
class MainMenuBar {
 public:
  // From the top; also the frames of their animation.
  enum : int { SYSTEM, INFO, REQUESTS, ACTION, BUILD, kCount };

  // Null for any other index.
  static FormPtr ScreenOf(int index);

  void Draw(Graphics& g) const;
  // For the keys. It wraps round, and passes over the buttons that are still locked.
  void MoveSelection(int step);
  int Selection() const { return selectMenuIndex; }

 private:
  int selectMenuIndex = BUILD;
};

}  // namespace game
