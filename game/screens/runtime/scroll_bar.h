#pragma once

#include "framework/media/media_fwd.h"
#include "game/core/prelude.h"

namespace game::MyLib {

// A plain upright scroll bar, for a list that is drawn by hand.
struct ScrollBar {
  void Draw(Graphics& g) const;

  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int dispNum = 0;  // rows that show
  int maxNum = 0;
  int scrollNum = 0;  // the first of them
  int alpha = 255;
};

}  // namespace game::MyLib
