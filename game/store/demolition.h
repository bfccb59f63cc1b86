#pragma once

// Taking things out of the building, with all that follows for the store.
namespace game::Demolition {

enum Kind : int { TENANT, STEP, BARE_CELL };

// Removes what fills one slot of the cell, or explains why it cannot. A tenant that is only being
// moved pays no refund and makes no sound.
void Proc_destructTenantSpace(Kind kind, int x, int y, bool moving = false);
// Afterwards: works out anew what can be reached, and the floor's bonuses.
void SettleFloor(int floor);

}  // namespace game::Demolition
