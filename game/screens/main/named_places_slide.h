#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "game/building/address.h"

namespace game {

class SelectForm;

// Outside the modes the view slides the places that a hint names out from under the hints once, as
// the hint comes up, or brings one of them into sight where none shows clear (off the view, under
// the bars at the foot or behind the menu buttons), and never again for that hint while it names
// the same cells: after that the player is in charge of the view, and it stays where he leaves it.
// The slide waits while a press is under way, for a moment after the player last pressed or moved
// the view, and longer while a shop that a first tap chose waits for its second tap, so that the
// second tap finds the shop where the first did. A hint gets no slide at all once the player has
// pressed on the store or moved the view after it came up: he has begun to look for himself.
class NamedPlacesSlide {
 public:
  explicit NamedPlacesSlide(SelectForm& screen) : screen_(screen) {}

  // A press on the store, a drag or a zoom: a slide under way stops where it is, and the hints up
  // forgo theirs.
  void PlayerMovesTheView();
  // A view that the game chose, as its flight to a shop lands: every hint up is new again.
  void GameMovesTheView();
  // Once an update. `handBusy`: a press, or the glide that a drag leaves, is under way.
  void Update(bool handBusy);

 private:
  using CellsByHint = std::map<int, std::vector<Address>>;

  // The hints up that name other cells than when they had their slide wait again, and those gone
  // are forgotten, so that one coming back is new.
  void NoteTheHintsUp();
  bool IsPlayersMoment() const;
  void StartTheSlide();
  // The slide that brings into sight a place of the first of the hints that shows none of its own.
  std::optional<Pixel> IntoSightForAHintUnseen(const CellsByHint& hints) const;
  // The most of a glide along an axis in one update, in display units.
  static int StepToGlide(int distance);
  void Glide();

  SelectForm& screen_;
  CellsByHint waiting_;  // the hints up that are yet to have their slide, with the cells they name
  CellsByHint settled_;  // the hints up that had their slide or forwent it
  Pixel slideLeft_{};    // of the slide under way, in display units
  Pixel mostStep_{};     // of the slide under way along each axis in an update, in display units
  int64_t lastMoveMillis_ = 0;
};

}  // namespace game
