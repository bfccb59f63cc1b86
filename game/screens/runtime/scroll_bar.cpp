/*
 * Draws a translucent track, a knob sized and placed by the row counts, and a border.
 */
#include "game/screens/runtime/scroll_bar.h"

#include <algorithm>

#include "game/core/app_constants.h"
#include "game/screens/runtime/translucent.h"

namespace game::MyLib {

void ScrollBar::Draw(Graphics& g) const {
  if (alpha < 1) return;
  const Translucent faded(g, alpha);
  const int track = height - 2;
  g.FillRect(x + 1, y + 1, width - 2, track, AppConstants::DEF_SCROLL_BAR_BG_COLOR);
  if (maxNum > dispNum && dispNum >= 1) {
    // Hundredths keep precision: track 100 with 40 rows gives 250, so row 30 starts at 75, and 10
    // rows make 27, cut to 25.
    const int hundredthsPerRow = track * 100 / maxNum;
    const int top = scrollNum * hundredthsPerRow / 100;
    const int knob = std::min(dispNum * hundredthsPerRow / 100 + 2, track - top);
    g.FillRect(x + 1, y + 1 + top, width - 2, std::max(knob, 1),
               AppConstants::DEF_SCROLL_BAR_COLOR);
  }
  g.DrawRect2(x, y, width, height, AppConstants::DEF_SCROLL_BAR_BORDER_COLOR);
}

}  // namespace game::MyLib
