#pragma once

#include <optional>
#include <vector>

#include "framework/graphics/rectangle.h"
#include "game/building/address.h"
#include "game/core/prelude.h"

namespace game {
class ChipModelData;
class TutorialData;
}  // namespace game

// Where the hints on show ask for a shop: placing it starts there, so that following a hint's
// words and confirming builds where the hint says.
namespace game::HintedPlace {

// The origin that a hint in progress names for the model, when the model can go there and
// shoppers would reach it; none when no hint names a place for it, or the place is taken or gone.
// A hint that names a shop of which the store has several means the one beside which the model
// fits, nearest the ground floor. Where the player has built another shop beside the one named,
// the hint means the first spot past the shops on that side, on the same floor; where those fill
// the side to the floor's end, the nearest spot that shoppers reach, on that floor first and then
// on the floor above.
std::optional<Address> For(const ChipModelData& model);

// The hint's words, with its place named by the shop beside which it lies now: "right of ATM"
// reads "right of Stationer" once a Stationer stands right of the ATM, and "left of Greengrocer"
// reads "right of Greengrocer" once Greengrocers fill 1F's left end. None while the hint names a
// place that holds nowhere, or one past a copy of its own shop, as once that shop is built.
std::optional<String> Words(const TutorialData& hint);

// Where in a hint's words the words of its place start, after the last arrow or colon; none for
// words that name no place.
std::optional<int> PlaceWordsStart(const String& words);

// The cells that a hint points the player at, which he looks for to follow it: the shops or the
// stairs beside which it puts its shop, and the spot where that shop would go. None for a hint
// that names no place.
std::vector<Address> PointedAt(const TutorialData& hint);

// The places, in cells, that the hints not yet done name for shops of other models, as the store
// stands: another shop put there would leave such a hint asking for a place that is taken.
std::vector<fw::BoxI> KeptForOtherHints(const ChipModelData& model);
// Whether the model at the origin would stand on any of those cells.
bool StandsOn(const ChipModelData& model, Address origin, const std::vector<fw::BoxI>& places);

}  // namespace game::HintedPlace
