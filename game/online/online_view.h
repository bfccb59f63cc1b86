// The logical size of the game view, and the origin that centres the online screens' 240 x 240
// box in it.
#pragma once

namespace game::online_view {

struct Size {
  int width = 0;
  int height = 0;
};

inline constexpr int kBoxSide = 240;

// The view's pixels over its scale ratio, in game units.
Size Logical();

// Where the centred box's corner lies: (0, 0) while the view is no larger than the box.
struct Origin {
  int x = 0;
  int y = 0;
};
Origin CentredBox(Size logical);

}  // namespace game::online_view
