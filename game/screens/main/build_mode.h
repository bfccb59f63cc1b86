#pragma once

#include "game/building/address.h"

namespace game {
class ChipModelData;
class SelectForm;
}  // namespace game

// The state BUILD: placing one model after another, until the player goes back to the build menu.
namespace game::BuildMode {

void StateBuild(SelectForm& screen);
// What a confirming tap does: builds the chosen model there, or explains why not.
void TryToBuild(SelectForm& screen, Address origin);
// Pays for the model and builds it. The place must have been checked.
void Proc_build(SelectForm& screen, ChipModelData& model, Address origin, int price);

// For every mode that costs money. A price that is too high is explained to the player.
bool CheckAffordable(int price);
void PayForWork(int price);

}  // namespace game::BuildMode
