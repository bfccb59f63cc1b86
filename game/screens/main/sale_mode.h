#pragma once

#include <optional>

#include "framework/graphics/rectangle.h"
#include "framework/media/media_fwd.h"
#include "game/building/address.h"
#include "game/core/prelude.h"

namespace game {
class SelectForm;
}

// The state EVENT: each tap spends a ticket of the chosen sale on the shops around it.
namespace game::SaleMode {

void StateEvent(SelectForm& screen);
// Starts the sale there, or has the staff say why not.
void Proc_sale(int saleId, Address centre);
// The banner that asks for a place.
void DrawSaleEvent(Graphics& g);
// Where it stands, in game pixels; nothing outside the mode, or where no place leaves the cells
// on offer clear.
std::optional<BoxI> RibbonBox();

}  // namespace game::SaleMode
