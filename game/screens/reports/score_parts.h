#pragma once

// What the annual report and the two score screens share.

#include "game/screens/runtime/layout.h"

namespace game {

// Captures the screen and offers the picture, after which every form is drawn again.
void ShareScore();

namespace ui {

inline constexpr Key::ID kShareKey = Key::_1;

Widget ShareButton(Place place);
Widget NewRecordMark(int x, int y, Condition shown);
// A cheering figure of the ranking ceremony, cut from `image`.
Widget Cheerer(Place place, int image, int firstFrame);

}  // namespace ui
}  // namespace game
