#pragma once

#include "framework/media/media_fwd.h"
#include "game/core/prelude.h"

namespace game {
class SelectForm;
}

// The frames around what lies under the cursor.
namespace game::SelectionFrame {

// In the colour of the state.
void DrawSelectTenantRect(Graphics& g, const SelectForm& screen);
// Rings that spread and fade, in DESTROY and MOVE. Each call advances `frame`.
void DrawBuildEffect(Graphics& g, int& frame);

}  // namespace game::SelectionFrame
