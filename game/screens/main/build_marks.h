#pragma once

#include <optional>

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
// Slides the view, as far as its bounds let it, to bring that ghost, and the tick and the floor's
// sign beside it, inside the box.
void ScrollToShow(const ChipModelData& model, Address origin, const BoxI& view);
// The origin that can take the model nearest the middle of the box, preferring those that shoppers
// could walk to as the store stands, and then those whose ghost lies wholly inside the box; in
// display units. None where the store has no room for the model.
std::optional<Address> SpotNearest(const ChipModelData& model, const BoxI& view);
// The ends that a route can reach from its start.
void SetPutRoadRect(const ChipModelData& model, Address start);
void SetPutTenantDestroy();
void SetPutTenantMove();
void ResetDestoyFlag();
void ResetMoveFlag();

}  // namespace game::BuildMarks
