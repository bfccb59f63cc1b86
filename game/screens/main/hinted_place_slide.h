#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "framework/graphics/rectangle.h"
#include "game/building/address.h"
#include "game/core/prelude.h"

namespace game {

class SelectForm;

// Outside the modes, a hint that comes up naming a place that lies out of view brings it into
// view once, as the hint comes, with a short slide; where a place that it names is in view,
// nothing moves. The slide waits while a press or the second click of a double click may still
// come, while a shop stands selected for a second tap to open it, and until the store has rested
// a moment after a window over it. A hint forgoes its slide when the player presses on the store,
// drags or zooms after it came, or a mode or the game's own flight takes the view: the view is the
// player's from then on. A press that opens the selected shop, or ends its selection, finishes
// what the player had begun before the hint came, and the slide comes after it. A hint has its
// slide once, though it gives way and comes back. A press that comes down during the slide, or a
// moment after it, was aimed at the view as the player last saw it standing: the view goes back
// there for the press.
class HintedPlaceSlide {
 public:
  explicit HintedPlaceSlide(SelectForm& screen) : screen_(screen) {}

  // A drag or a zoom, or a press that no selection awaits: a slide under way stops where it is,
  // and the hints up forgo theirs.
  void PlayerTakesTheView();
  // A press comes down on the store or its buttons. While a shop stands selected, the press
  // finishes the selection and the hints up keep their slides; a drag or a zoom still takes the
  // view from them.
  void PressComesDown();
  // A press is coming down: where the slide moved the view a moment ago, the view goes back to
  // where it stood before it, for the press to reach what the player saw there. True when so.
  bool GivesTheViewBack();
  // Once an update.
  void Update();
  bool IsSliding() const { return left_ != Pixel{}; }

 private:
  // The hints up that have not come before wait for their slide, or forgo it in a mode.
  void NoteTheHintsThatCome();
  bool IsPlayersMoment() const;
  void StartTheSlide();
  // The slide, in display units, that brings the place of the hint in the row into view; none
  // where it is in view already. `named`: the cells that the hint names.
  std::optional<Pixel> IntoView(int row, const std::vector<Address>& named) const;
  void Glide();

  SelectForm& screen_;
  std::set<int> come_;        // the rows of the hints that came up, with a slide or without
  std::vector<int> waiting_;  // the rows of those that came and wait for their slide
  Pixel left_{};              // of the slide under way, in display units
  Pixel step_{};              // of the slide under way along each axis in an update
  // The camera as the latest slide found it, and when that slide last moved the view.
  std::optional<Pixel> viewBeforeTheSlide_;
  int64_t lastMovedMillis_ = 0;
};

}  // namespace game
