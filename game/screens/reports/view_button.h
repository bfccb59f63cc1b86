#pragma once

#include "game/screens/runtime/window_parts.h"
#include "res/game.h"

namespace game::ui {

inline constexpr Key::ID kViewKey = Key::_0;

// Switches a report between its two periods, at once.
inline Widget ViewButton(Text caption) {
  return Animation(BottomRight(-5, -31, 96, 32), RESGAME_SEB::BUTTON_M)
      .Button(kViewKey, {.flash = false})
      .Add(TextBox(Center(0, 0, 75, 12), caption, {.color = kTextBlue}));
}

}  // namespace game::ui
