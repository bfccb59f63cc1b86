#pragma once

#include <optional>
#include <vector>

#include "framework/graphics/rectangle.h"
#include "game/building/address.h"
#include "game/core/prelude.h"

namespace game {
class ChipModelData;
class SelectForm;
}  // namespace game

// Marks the cells that a mode offers to the player. Each kind of mark replaces its earlier ones.
namespace game::BuildMarks {

// Wherever the model fits; nowhere for the id -1.
void SetPutTenantRect(SelectForm& screen, int modelId);
// Whether the model's ghost at the origin lies wholly inside the box, in display units.
bool IsGhostInside(const ChipModelData& model, Address origin, const BoxI& view);
// Whether that ghost, with its price, its tick and the floor's sign, lies clear of every one of
// the covers: what the view draws over the store while a place is chosen; in display units.
bool IsClearOf(const ChipModelData& model, Address origin, const std::vector<BoxI>& covers);
// How far the view must slide along one axis to bring the span from `low` to `high` inside the
// span from `first` to `last`; a span wider than that keeps its start in sight.
int ShiftToShow(int low, int high, int first, int last);
// Slides the view, as far as its bounds let it, to bring that ghost, and the tick and the floor's
// sign beside it, inside the box and out from under the covers.
void ScrollToShow(const ChipModelData& model, Address origin, const BoxI& view,
                  const std::vector<BoxI>& covers);
// The origin that can take the model nearest the middle of the box, preferring those that shoppers
// could walk to as the store stands, then those that leave free the places that the hints still to
// be done name for other shops, and then those whose ghost lies wholly inside the box and clear of
// the covers; in display units. None where the store has no room for the model.
std::optional<Address> SpotNearest(const ChipModelData& model, const BoxI& view,
                                   const std::vector<BoxI>& covers);
// The ends that a route can reach from its start.
void SetPutRoadRect(const ChipModelData& model, Address start);
void SetPutTenantDestroy();
void SetPutTenantMove();
void ResetDestoyFlag();
void ResetMoveFlag();

}  // namespace game::BuildMarks
