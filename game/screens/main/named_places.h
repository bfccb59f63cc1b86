#pragma once

// The places that the hints up point the player at (the shop or the stairs that a hint names, and
// the spot where its shop would go) stand in the view clear of the hints' column outside the
// modes too, and so does a shop just built, which the notices about it would cover. This finds
// how far the view must slide to bring them out from under the column.

#include <optional>
#include <vector>

#include "framework/graphics/rectangle.h"
#include "game/building/address.h"
#include "game/core/prelude.h"

namespace game {
class SelectForm;
}  // namespace game

namespace game::NamedPlaces {

// The slide of the view, in display units, that brings the places (boxes of game pixels) now under
// one of the covers out to the left of them or down below them, the shorter way that the view's
// bounds allow, and leaves every place clear of the covers and those that were under them in view
// above the bars at the foot; none where they are clear already, or no such slide is to be had.
// Of those slides, one that also keeps every one of `keptAboveTheBars` above the bars goes first.
std::optional<Pixel> SlideOutFromUnder(const SelectForm& screen, const std::vector<BoxI>& places,
                                       const std::vector<BoxI>& covers,
                                       const std::vector<BoxI>& keptAboveTheBars = {});
// The cell in the block's column of the lowest floor, from the ground floor up, that stands whole
// in sight below the status frame and above the bars at the foot; none where no floor does. A
// slide that pushes it under the bars takes the floors below it from the player's view.
std::vector<BoxI> LowestFloorInSight(const SelectForm& screen, int block);
// The same for the places in view that the hints up name and the slots of those hints.
std::optional<Pixel> SlideOutFromUnderTheHints(const SelectForm& screen);

// The slide of the view, in display units, that brings a place (a box of game pixels, in view or
// not) whole into sight, clear of the covers, below the status frame and above the bars at the
// foot, and leaves none of `keptClear` under a cover: of the slides that the view's bounds allow,
// the one that shows the most of the places clear, and of those the shortest. None where one of
// them shows clear already, or no slide can show one.
std::optional<Pixel> BringIntoSight(const SelectForm& screen, const std::vector<BoxI>& places,
                                    const std::vector<BoxI>& keptClear,
                                    const std::vector<BoxI>& covers);
// The same for the places that the cells make, neighbours on a floor joined into one, clear of
// the hints' slots and the menu buttons, keeping every place that the hints up name clear of
// them.
std::optional<Pixel> BringIntoSightThePlacesOf(const SelectForm& screen,
                                               const std::vector<Address>& cells);

}  // namespace game::NamedPlaces
