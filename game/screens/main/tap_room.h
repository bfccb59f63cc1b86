#pragma once

// While a mode of the main screen waits for the player to tap a cell (placing a shop, laying a
// route, moving, demolishing, placing a sale), the bars and notices over the view keep clear of
// the cells on offer and of the tick that confirms a place. This finds where they may stand.

#include <optional>
#include <vector>

#include "framework/graphics/rectangle.h"
#include "game/building/address.h"
#include "game/core/prelude.h"

namespace game::TapRoom {

// Whether two boxes share a pixel; boxes that only touch do not.
bool Meets(const BoxI& a, const BoxI& b);
// Whether the main screen's state is one that waits for a tap on a cell.
bool IsWaitingForTap();
// The cells on offer in view and the marks drawn to be tapped beside them, as boxes of game
// pixels on the view; none unless a mode waits for a tap.
std::vector<BoxI> Targets();
// What the bars and the mode's banners keep clear of while a mode waits for a tap: the targets,
// the shops in view, which the player reads to choose among the cells, and the panel over the
// store; none outside the modes.
std::vector<BoxI> KeptClear();
// The cells where the models are built.
std::vector<Address> BuiltCells(const std::vector<int>& models);
// What is built of the models, cell by cell, as boxes of game pixels on the view.
std::vector<BoxI> BuiltInView(const std::vector<int>& models);
// The cells in view that hold a shop or a flight of stairs, as boxes of game pixels.
std::vector<BoxI> ShopsInView();
// Those, and the menu buttons with the places of their badges: what a player taps in the store
// outside the modes.
std::vector<BoxI> ShopsAndButtons();
// Those of the cells that lie in view, as boxes of game pixels on the view.
std::vector<BoxI> InView(const std::vector<Address>& cells);
// The cells wherever they lie, in or out of view, as boxes of game pixels on the view.
std::vector<BoxI> OnTheView(const std::vector<Address>& cells);
// The highest top edge, from the box's own down to `lowest`, at which the box meets none of the
// targets; nothing where every such place meets one.
std::optional<int> ClearTop(const BoxI& box, int lowest, const std::vector<BoxI>& targets);
// The lowest top edge of something of that height that stays above the bottom bars.
int LowestTop(int height);
// Where a banner of the mode stands: its box, or as near below it as it can keep clear of what
// the modes keep clear and of the bars on show; nothing where it would cover one wherever it
// stood.
std::optional<BoxI> BannerBox(const BoxI& box);
// The same for a banner that the bars make way for: it keeps clear of what the modes keep clear
// alone, and the bars move aside from it or fold.
std::optional<BoxI> BannerBoxAheadOfTheBars(const BoxI& box);

}  // namespace game::TapRoom
