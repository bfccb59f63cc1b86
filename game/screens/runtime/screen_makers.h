#pragma once

// The screens that only other screens open, so that one family need not include another's classes.
// Each is defined beside its screen. Those that the simulation opens too are in screen_bridge.h.

#include "game/core/screen_bridge.h"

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

}  // namespace game::Screens
