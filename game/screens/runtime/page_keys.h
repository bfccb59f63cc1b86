#pragma once

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

// For OnTouch: the left and right keys turn the page, wrapping round. True when the key did so.
inline bool TurnPageByDirection(SubFormEx& screen, Key::ID key) {
  if ((key != Key::LEFT && key != Key::RIGHT) || screen.maxPage_ < 1) return false;
  const int step = key == Key::LEFT ? -1 : 1;
  screen.pageNum_ = (screen.pageNum_ + step + screen.maxPage_) % screen.maxPage_;
  return true;
}

}  // namespace game
