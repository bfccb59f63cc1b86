#pragma once

#include "game/building/address.h"

namespace game {
class SelectForm;
}

// The state BUILD: placing one model after another, until the player goes back to the build menu.
namespace game::BuildMode {

void StateBuild(SelectForm& screen);
// What a confirming tap does: builds the chosen model there, or explains why not.
void TryToBuild(SelectForm& screen, Address origin);
// The sound of every mode that puts something in place.
void PlayPlacing();

}  // namespace game::BuildMode
