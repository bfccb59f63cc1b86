#pragma once

#include "framework/graphics/rectangle.h"
#include "framework/media/media_fwd.h"
#include "game/core/prelude.h"

namespace game {
class SelectForm;
class Tenant;
}  // namespace game

// The card over a shop that has been tapped once.
namespace game::TenantPopup {

// Each call uses up one draw of its life.
void DrawTennatInfo(Graphics& g, SelectForm& screen);
// Where the card over the shop stands, in the store's drawing units: centred over it, and moved
// sideways into the view where the shop stands at the view's edge.
BoxI CardBox(const SelectForm& screen, const Tenant& origin);

}  // namespace game::TenantPopup
