#pragma once

#include <vector>

#include "framework/media/media_fwd.h"
#include "game/building/address.h"
#include "game/core/prelude.h"

namespace game {
class SaleData;
class SelectForm;
}  // namespace game

// The state EVENT: each tap spends a ticket of the chosen sale on the shops around it.
namespace game::SaleMode {

void StateEvent(SelectForm& screen);
void Proc_sale(int saleId, Address centre);
// The built cells, of the nine around the centre, that the sale's pattern takes in.
std::vector<Address> CellsOnSale(const SaleData& sale, Address centre);
// The banner that asks for a place.
void DrawSaleEvent(Graphics& g);

}  // namespace game::SaleMode
