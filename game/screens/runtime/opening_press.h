#pragma once

#include <optional>

#include "game/screens/runtime/game_view.h"

namespace game {

// The press that has just opened a window. A double tap on a shop that was chosen already opens
// its window with the first tap, and the second comes down on the window as it slides in, wherever
// its buttons happen to lie: a press that follows the opening one within a double tap's time and
// near where it came down was aimed at what lay there before, and the window lets it press none of
// its buttons. A press elsewhere was aimed at the window, however soon it came.
class OpeningPress {
 public:
  OpeningPress() = default;  // opened by no press
  // The latest press, when it came down a double tap's time ago or less.
  static OpeningPress Latest();

  // Whether the latest press is a second one that came too soon after the opening press, and
  // where it came down.
  bool LatestCameTooSoon() const;
  // Whether the opening press came down less than a double tap's time ago: a soft key, which is
  // pressed by no press that the view keeps, is held for that long.
  bool IsRecent() const;

 private:
  std::optional<GameView::Press> opening_;
};

}  // namespace game
