#pragma once

#include "framework/media/media_fwd.h"
#include "game/core/prelude.h"

namespace game {

// What a widget's draw hook is told: where the widget is, and which row it is on.
struct OnDrawData {
  Graphics& G;
  float X = 0;
  float Y = 0;
  float Width = 0;
  float Height = 0;
  int Id = -1;  // -1 outside a list
};

}  // namespace game
