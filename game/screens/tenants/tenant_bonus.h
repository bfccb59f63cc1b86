#pragma once

// A shop's bonus: five levels that its business earns, and that the player collects by looking at
// its details.

#include "game/core/prelude.h"

namespace game {

class TenantData;

namespace TenantBonus {

// Raises the level if the next one has been earned. The reward is then due.
bool RaiseEarnedLevel(TenantData& shop);
// The hearts, D-points or popularity of the current level.
int RewardAmount(const TenantData& shop);
void PayReward(const TenantData& shop);
// What the next level asks for, translated.
String ConditionText(const TenantData& shop);

}  // namespace TenantBonus
}  // namespace game
