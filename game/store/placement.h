#pragma once

#include <optional>

#include "game/building/address.h"

namespace game {
class ChipModelData;
}

// Where a model may be built, and at what price. With `message`, a refusal is explained to the
// player. A model's origin is its lower left cell.
namespace game::Placement {

bool ChPutTenant(const ChipModelData& model, Address origin, bool message);
// Walkways and elevator shafts are dragged from a start to an end.
bool ChPutRouteStart(const ChipModelData& model, Address start, bool message);
bool ChPutRoute(const ChipModelData& model, Address start, Address end, bool message);
bool IsVerticalRoute(const ChipModelData& model, Address start, Address end);
// The straight run from the start towards the end, as far as it lies in the store.
CellArea RouteArea(const ChipModelData& model, Address start, Address end);
int CountElevatorCells(int floor);

int GetTenantCost(const ChipModelData& model, int floor);
// The price of the model on the cheapest floor that can take it now, or none where no spot can. A
// model that is dragged along a run has no price of one spot.
std::optional<int> LowestCostOnOffer(const ChipModelData& model);
// The end may lie anywhere; only cells of the store that are still to be built count.
int GetBuildRoadCost(const ChipModelData& model, Address start, Address end);
int GetMoveCost(const ChipModelData& model, int floor);
inline int GetMaintenanceCost(int /*buildingId*/, int /*level*/) { return 0; }  // upkeep is monthly
int GetRefund(int shopLevel);  // the level counted from 0

}  // namespace game::Placement
