#pragma once

#include <vector>

#include "framework/graphics/rectangle.h"
#include "framework/media/media_fwd.h"
#include "game/core/screen_bridge.h"

namespace game {

// The buttons at the bottom right, in two columns.
class MainMenuBar {
 public:
  // From the top; also the frames of their animation.
  enum : int { SYSTEM, INFO, REQUESTS, ACTION, BUILD, kCount };

  // Null for any other index.
  static FormPtr ScreenOf(int index);
  // The top edge of the highest button, in game pixels.
  static int Top();
  // Of the buttons that are unlocked, in game pixels.
  static std::vector<BoxI> Boxes();
  // Where the unlocked buttons that count something show their badges, whether or not they have a
  // count to show now, in game pixels.
  static std::vector<BoxI> BadgeBoxes();
  // The name that the button's picture, which has no words, is known by to tools that play through
  // the window.
  static fw::String PictureName(int button);
  // How far a badge reaches out left of its button.
  static int BadgeOverhang();

  void Draw(Graphics& g) const;
  // For the keys. It wraps round, and passes over the buttons that are still locked.
  void MoveSelection(int step);
  int Selection() const { return selectMenuIndex; }

 private:
  struct Placed {
    int button = 0;
    BoxI box;
  };
  // The buttons that are unlocked, each in its own place.
  static std::vector<Placed> Layout();

  int selectMenuIndex = BUILD;
};

}  // namespace game
