#pragma once

// A shop's bonus as its windows tell of it: five levels that its business earns, and that the
// player collects by looking at its details.

#include "game/core/prelude.h"

namespace game {

class TenantData;

namespace TenantBonus {

// What the next level asks for, translated.
String ConditionText(const TenantData& shop);

}  // namespace TenantBonus
}  // namespace game
