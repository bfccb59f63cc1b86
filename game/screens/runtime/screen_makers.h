#pragma once

// The screens that only other screens open, so that one family need not include another's classes.
// Each is defined beside its screen. Those that the simulation opens too are in screen_bridge.h.

#include "game/core/screen_bridge.h"

namespace game {
class CustomerData;
}  // namespace game

namespace game::Screens {

// From the title.
FormPtr SaveSlots();

// From the system menu.
FormPtr Settings();
FormPtr HighScore(bool showShare, bool showNewRecord);

// After the rank-up to the top rank.
FormPtr Review();

// From the action menu.
FormPtr RankingRewards();
FormPtr FloorClerks();  // one row for each floor
FormPtr Advertisements();

// From the information menu.
FormPtr StoreInformation();
FormPtr VehicleList();
FormPtr FacilityList();
FormPtr CustomerList();
FormPtr IncomeAndExpenses();
FormPtr SpFloorList();

// From a shop's details, and from the list of its services.
FormPtr TenantServices(Tenant& origin);
FormPtr TenantServiceConfirm(Tenant& origin, int slot);

// From a request: the shops that it asks for. Choosing one closes it with this result.
inline constexpr int kShopChosen = 3;
FormPtr CompatFacilityList(int questId);

// The customer list, pointing out one customer; and the cards that it pages through.
FormPtr CustomerConfirmation(int customerId);
FormPtr CustomerCard(const Vector<CustomerData*>& customers, int index);

}  // namespace game::Screens
