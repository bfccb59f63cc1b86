#pragma once

#include <optional>

#include "game/building/address.h"

namespace game {
class ChipModelData;
class SelectForm;
}  // namespace game

// Marks the cells that a mode offers to the player. Each kind of mark replaces its earlier ones.
namespace game::BuildMarks {

// Wherever the model fits; nowhere for the id -1.
void SetPutTenantRect(SelectForm& screen, int modelId);
// The origin that can take the model nearest the point, preferring those whose ghost lies wholly
// in a view of that size; both in display units. None where the store has no room for it.
std::optional<Address> SpotNearest(const ChipModelData& model, Pixel point, Pixel view);
// The ends that a route can reach from its start.
void SetPutRoadRect(const ChipModelData& model, Address start);
void SetPutTenantDestroy();
void SetPutTenantMove();
void ResetDestoyFlag();
void ResetMoveFlag();

}  // namespace game::BuildMarks
