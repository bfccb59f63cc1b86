#pragma once

// The places that the hints up point the player at (the shop or the stairs that a hint names, and
// the spot where its shop would go) stand in the view clear of the hints' column outside the
// modes too. This finds how far the view must slide to bring them out from under it.

#include <optional>

#include "game/building/address.h"

namespace game {
class SelectForm;
}  // namespace game

namespace game::NamedPlaces {

// The slide of the view, in display units, that brings the named places now under a hint out to
// the left of the column or down below its stack, the shorter way that the view's bounds allow,
// and leaves every named place in view clear of the hints and above the bars at the foot; none
// where they are clear already, or no such slide is to be had.
std::optional<Pixel> SlideOutFromUnderTheHints(const SelectForm& screen);

}  // namespace game::NamedPlaces
