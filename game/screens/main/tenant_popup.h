#pragma once

#include "framework/media/media_fwd.h"
#include "game/core/prelude.h"

namespace game {
class SelectForm;
}

// The card over a shop that has been tapped once.
namespace game::TenantPopup {

// Each call uses up one draw of its life.
void DrawTennatInfo(Graphics& g, SelectForm& screen);

}  // namespace game::TenantPopup
