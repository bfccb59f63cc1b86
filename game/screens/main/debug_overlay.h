#pragma once

#include "framework/media/media_fwd.h"
#include "game/core/prelude.h"

namespace game {
class SelectForm;
}

// For developers: a read-out of the zoom after a pinch and, when the pad asks for it, a text on
// every cell in view.
namespace game::DebugOverlay {

void DrawDebugInfo(Graphics& g, const SelectForm& screen);

}  // namespace game::DebugOverlay
