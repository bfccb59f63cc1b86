#pragma once

#include "framework/media/media_fwd.h"
#include "game/core/prelude.h"

namespace game {
class SelectForm;
}

// The street that the store stands in.
namespace game::Street {

// The sidewalk, the hedges and the trees.
void Draw(Graphics& g, const SelectForm& screen);
void DrawLights(Graphics& g, const SelectForm& screen, bool lit);

}  // namespace game::Street
