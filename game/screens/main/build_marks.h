#pragma once

#include "game/building/address.h"

namespace game {
class ChipModelData;
class SelectForm;
}  // namespace game

// Marks the cells that a mode offers to the player. Each kind of mark replaces its earlier ones.
namespace game::BuildMarks {

// Wherever the model fits; nowhere for the id -1.
void SetPutTenantRect(SelectForm& screen, int modelId);
// The ends that a route can reach from its start.
void SetPutRoadRect(const ChipModelData& model, Address start);
void SetPutTenantDestroy();
void SetPutTenantMove();
void ResetDestoyFlag();
void ResetMoveFlag();

}  // namespace game::BuildMarks
