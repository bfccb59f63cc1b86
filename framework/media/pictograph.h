#pragma once

#include <algorithm>
#include <utility>

#include "framework/base/types.h"
#include "framework/graphics/matrix.h"
#include "framework/media/media_fwd.h"

namespace fw {

// A picture that the "<pic=key>" tag sets into a line of text.
struct Pictograph {
  static constexpr int kAnimated = -1;

  Pictograph(String key, SebPtr seb, int frame, int wait, int x, int y, int margin)
      : Key(std::move(key)),
        Seb(std::move(seb)),
        Frame(frame),
        Wait(std::max(wait, 1)),
        X(x),
        Y(y),
        Margin(margin) {}

  String Key;
  SebPtr Seb;
  int Frame = 0;  // or kAnimated
  int Wait = 1;   // draws for each frame of the animation
  int X = 0;
  int Y = 0;
  int Margin = 0;  // extra advance after the picture
  Matrix Transform;
};

}  // namespace fw
