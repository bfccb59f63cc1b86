#pragma once

#include "game/building/address.h"

namespace game {
class ChipModelData;
class SelectForm;
}  // namespace game

// The state BUILD_ROUTE: a walkway or an elevator shaft is laid from a start to an end. Going back
// first drops the start.
namespace game::RouteMode {

void StateBuildRoute(SelectForm& screen);
// Pays for the route and builds it. The run must have been checked.
void Lay(ChipModelData& model, Address start, Address end, int price);

}  // namespace game::RouteMode
