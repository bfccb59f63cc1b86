/*
 * Decides whether a model may stand at a place and works out what building or moving it costs.
 * Each public check runs a private one that returns a Verdict, and Accepts turns that into a yes
 * or no and, if asked, a hint for the player. Models set on one spot go through CheckTenant;
 * dragged ones are checked at their start, then along the straight run from RouteArea, which also
 * sets their price. The answers follow the building's cells and the limits in PlayerData at the
 * time of the call, so a placement makes them stale.
 */
#include "game/store/placement.h"

#include <algorithm>

#include "game/core/data/popup_data.h"
#include "game/store/cells.h"
#include "game/store/shortcuts.h"

namespace game::Placement {
namespace {

constexpr int kCostPerFloor = 50;
constexpr int kRefundPerLevel = 50;
constexpr int kLowestBusFloor = OFF_GFLOOR + 2;
constexpr int kTopFloor = FLOOR_MAX - 1;

// Why a place is refused: a row of the popup table and its argument.
struct Refusal {
  static constexpr int kUnexplained = -1;
  int hint = kUnexplained;
  String argument = "";
};
using Verdict = std::optional<Refusal>;  // empty when the place is fine

bool Accepts(const Verdict& refusal, bool message) {
  if (refusal && message && refusal->hint != Refusal::kUnexplained) {
    Building().SetUnderExplain(refusal->hint, refusal->argument);
  }
  return !refusal;
}

Refusal OverLimit(int hint, int limit) { return {hint, String::ValueOf(limit)}; }

bool IsElevator(const ChipModelData& model) { return model.type_ == Tenant::TYPE_ELEVATOR; }

bool IsStep(const ChipModelData& model) {
  return model.type_ == Tenant::TYPE_STAIR || model.type_ == Tenant::TYPE_ESCALATOR;
}

bool IsRoute(const ChipModelData& model) {
  return model.id_ == ChipModelData::ID_BUILDING_ROUTE || IsElevator(model);
}

bool IsBasement(int floor) { return floor < OFF_GFLOOR; }

int FloorsFromGround(int floor) { return std::abs(floor - OFF_GFLOOR); }

// Anything but a walkway.
bool IsOccupied(const Tenant& cell) {
  return cell.flg_exist && cell.chip_tenantId != ChipModelData::ID_BUILDING_ROUTE;
}

bool HasStep(const Tenant& cell) { return cell.flg_exist && cell.chip_step; }

bool IsEntrance(const Tenant& cell) {
  return cell.chip_tenantId == ChipModelData::ID_BUILDING_ENTRANCE;
}

template <typename Test>
bool AnyCell(const CellArea& area, Test test) {
  return std::ranges::any_of(CellsOf(area), [&](Address at) { return test(Building().At(at)); });
}

// The area may reach beyond the grid.
bool AnyBuilt(const CellArea& area) { return std::ranges::any_of(CellsOf(area), IsBuilt); }

CellArea RowAbove(const CellArea& area) {
  return {area.top + 1, area.top + 1, area.first, area.last};
}

CellArea RowBelow(const CellArea& area) {
  return {area.bottom - 1, area.bottom - 1, area.first, area.last};
}

// Looks only at the columns directly left and right, over the area's own rows; a cell that touches
// just a corner does not count.
bool HasBuiltSide(const CellArea& area) {
  return AnyBuilt({area.top, area.bottom, area.first - 1, area.first - 1}) ||
         AnyBuilt({area.top, area.bottom, area.last + 1, area.last + 1});
}

// --- Models ---

Verdict CheckFloor(const ChipModelData& model, int floor) {
  if (model.Check(ChipModelData::FLAG_BUILD_ONLY_GROUND) && IsBasement(floor)) {
    return Refusal{PopupData::ID_CANT_BUILD_UNDER};
  }
  if (model.Check(ChipModelData::FLAG_BUILD_ONLY_UNDERG) && !IsBasement(floor)) {
    return Refusal{PopupData::ID_CANT_BUILD_UPPER};
  }
  if (model.id_ == ChipModelData::ID_BUILDING_BUS_TERMINAL && floor < kLowestBusFloor) {
    return Refusal{PopupData::ID_BUS_3F, model.name_};
  }
  const bool needsStreet =
      model.id_ == ChipModelData::ID_BUILDING_SHIP || model.type_ == Tenant::TYPE_ENTRANCE;
  if (needsStreet && floor != OFF_GFLOOR) return Refusal{PopupData::ID_BUILD_ONLY_1F, model.name_};
  return {};
}

// Counts origin cells only, so a step that covers several cells counts once. The two types are
// counted apart: with a limit of 2, a floor with two stairs still takes two escalators.
int CountSteps(int type, int floor) {
  return std::ranges::count_if(Building().tenant[floor], [type](const Tenant& cell) {
    return cell.chip_step && cell.IsOrigin(Tenant::ID_STEP) && cell.chip_step->type_ == type;
  });
}

bool CanCarryStep(const Tenant& origin) {
  return origin.chip_tenantId == ChipModelData::ID_BUILDING_FUKINUKE ||
         origin.size_tate[Tenant::ID_TENANT] == 1;
}

Verdict CheckStep(const ChipModelData& model, Address at) {
  if (AnyCell(Footprint(model, at), HasStep)) return Refusal{PopupData::ID_EXIST_TENANT_2};
  if (CountSteps(model.type_, at.y) >= PlayerData::now_step_max) {
    const bool stair = model.type_ == Tenant::TYPE_STAIR;
    return OverLimit(stair ? PopupData::ID_MAX_STAIR : PopupData::ID_MAX_ESCALATOR,
                     PlayerData::now_step_max);
  }
  const Tenant* base = IsBuilt(at) ? OriginAt(at) : nullptr;
  const Address above{at.x, at.y + 1};
  // The null test has to come first, as the next ones read the base. A step needs a cell that
  // belongs to a one-row model or to ID_BUILDING_FUKINUKE, but not to an entrance, and something
  // built right above its origin.
  if (!base || !CanCarryStep(*base) || IsEntrance(*base) || !IsBuilt(above)) return Refusal{};
  if (IsBasement(at.y) && IsEntrance(Building().At(above))) {
    return Refusal{PopupData::ID_ENTRANCE_CANT_BUILD_UNDER};
  }
  return {};
}

// A basement hangs from what is above or beside it. Higher up a model may also stand on what is
// below, or replace walkways; only the top floor gives no hold from the side.
bool IsSupported(const CellArea& area) {
  if (AnyBuilt(RowAbove(area))) return true;
  if (IsBasement(area.bottom)) return HasBuiltSide(area);
  // The model's own rows are searched too: CheckTenant has already refused occupied cells, so
  // whatever is built there is a walkway. The cap takes the top floor out of the side test: a
  // model on rows kTopFloor - 1 and kTopFloor is tried only on the lower one.
  return AnyBuilt({area.bottom, area.bottom - 1, area.first, area.last}) ||
         HasBuiltSide({std::min(area.top, kTopFloor - 1), area.bottom, area.first, area.last});
}

// These refusals carry no hint. A model can't straddle the ground line, and one of several rows
// can't cover a step, which matches CanCarryStep. The doorway test mirrors CheckStep: no step may
// stand in an entrance's first cell or in the one below it.
bool checkIsBuildable(const ChipModelData& model, const CellArea& area) {
  if (IsBasement(area.bottom) && !IsBasement(area.top)) return false;
  if (model.id_ == ChipModelData::ID_BUILDING_FUKINUKE) return true;
  if (model.size_tate_ > 1 && AnyCell(area, HasStep)) return false;
  const CellArea doorway{area.bottom, area.bottom - 1, area.first, area.first};
  return model.id_ != ChipModelData::ID_BUILDING_ENTRANCE || !AnyCell(doorway, HasStep);
}

// The bounds come first, because later tests read the cells. Routes and steps leave before the
// occupancy test, as they follow rules of their own: a step has to stand on something built, which
// that test would refuse.
Verdict CheckTenant(const ChipModelData& model, Address at) {
  if (!TenantMap::ChSetSpace(model, at.x, at.y)) return Refusal{PopupData::ID_OUT_OF_RANGE};
  if (Verdict refusal = CheckFloor(model, at.y)) return refusal;
  if (IsRoute(model)) return ChPutRouteStart(model, at, false) ? Verdict() : Refusal{};
  if (IsStep(model)) return CheckStep(model, at);

  const CellArea area = Footprint(model, at);
  if (AnyCell(area, IsOccupied)) return Refusal{PopupData::ID_EXIST_TENANT_2};
  if (!IsSupported(area)) return Refusal{PopupData::ID_NO_SURFACE_2};
  return checkIsBuildable(model, area) ? Verdict() : Refusal{};
}

// --- Routes ---

Verdict CheckElevatorLimit(int bottom, int top) {
  for (int floor = bottom; floor <= top; ++floor) {
    if (CountElevatorCells(floor) >= PlayerData::now_elevator_max) {
      return OverLimit(PopupData::ID_MAX_ELEVATOR, PlayerData::now_elevator_max);
    }
  }
  return {};
}

Verdict CheckRouteStart(const ChipModelData& model, Address start) {
  if (!IsInStore(start)) return Refusal{PopupData::ID_OUT_OF_RANGE};
  if (!IsElevator(model)) return {};
  const Tenant& cell = Building().At(start);
  if (cell.chip_tenant && IsOccupied(cell)) return Refusal{PopupData::ID_EXIST_TENANT};
  return CheckElevatorLimit(start.y, start.y);
}

bool BlocksShaft(const Tenant& cell) {
  return cell.chip_tenant && IsOccupied(cell) && !cell.HasType(Tenant::TYPE_ELEVATOR);
}

// A route must lie at the street, or touch what is built: inside it, beside it or towards the
// ground.
bool IsRouteSupported(const CellArea& run) {
  // True for a run that includes the ground row or the first basement row. One that starts a row
  // above the ground fails this and has to touch something built.
  if (run.bottom <= OFF_GFLOOR && run.top >= OFF_GFLOOR - 1) return true;
  return AnyBuilt(run) || HasBuiltSide(run) ||
         AnyBuilt(IsBasement(run.bottom) ? RowAbove(run) : RowBelow(run));
}

Verdict CheckRoute(const ChipModelData& model, Address start, Address end) {
  if (!IsInStore(start) || !IsInStore(end)) return Refusal{PopupData::ID_OUT_OF_RANGE};
  const CellArea run = RouteArea(model, start, end);
  if (IsElevator(model)) {
    if (Verdict refusal = CheckElevatorLimit(run.bottom, run.top)) return refusal;
    if (AnyCell(run, BlocksShaft)) return Refusal{PopupData::ID_BETWEEN_TENANT};
  }
  return IsRouteSupported(run) ? Verdict() : Refusal{PopupData::ID_NO_SURFACE};
}

// An elevator pays to replace a walkway cell, but not where the cell already has an elevator. A
// walkway pays only for cells with nothing in them.
bool NeedsBuilding(const ChipModelData& model, const Tenant& cell) {
  return !cell.flg_exist || (IsElevator(model) && !IsOccupied(cell) && !cell.elevator);
}

}  // namespace

bool ChPutTenant(const ChipModelData& model, Address origin, bool message) {
  return Accepts(CheckTenant(model, origin), message);
}

bool ChPutRouteStart(const ChipModelData& model, Address start, bool message) {
  return Accepts(CheckRouteStart(model, start), message);
}

bool ChPutRoute(const ChipModelData& model, Address start, Address end, bool message) {
  return Accepts(CheckRoute(model, start, end), message);
}

// A tie counts as horizontal: three across and three up is a horizontal run, two across and three
// up a vertical one.
bool IsVerticalRoute(const ChipModelData& model, Address start, Address end) {
  return IsElevator(model) || std::abs(end.x - start.x) < std::abs(end.y - start.y);
}

// Projects the end onto the chosen axis, sorts the two ends so that a drag may go either way, then
// clips to the store. From x 5, y 10 to x 9, y 12 the run is row 10, columns 5 to 9, if the store
// holds them all.
CellArea RouteArea(const ChipModelData& model, Address start, Address end) {
  const Address tip =
      IsVerticalRoute(model, start, end) ? Address{start.x, end.y} : Address{end.x, start.y};
  const CellArea store = TenantMap::GetSetSpaceAddress();
  return {.top = std::min(std::max(start.y, tip.y), store.top),
          .bottom = std::max(std::min(start.y, tip.y), store.bottom),
          .first = std::max(std::min(start.x, tip.x), store.first),
          .last = std::min(std::max(start.x, tip.x), store.last)};
}

int CountElevatorCells(int floor) {
  return std::ranges::count_if(Building().tenant[floor], [](const Tenant& cell) {
    return cell.flg_exist && cell.HasType(Tenant::TYPE_ELEVATOR);
  });
}

// Height and depth cost alike: a model with a build cost of 300, two floors from the ground, comes
// to 300 + 2 * 50 = 400, up or down.
int GetTenantCost(const ChipModelData& model, int floor) {
  return model.build_cost_ + kCostPerFloor * FloorsFromGround(floor);
}

std::optional<int> LowestCostOnOffer(const ChipModelData& model) {
  if (IsRoute(model)) return std::nullopt;
  std::optional<int> lowest;
  for (const Address origin : CellsOf(TenantMap::GetSetSpaceAddress())) {
    // Each cell of the store is tried as the origin, so the hints for refused ones are held back.
    if (!ChPutTenant(model, origin, /*message=*/false)) continue;
    const int cost = GetTenantCost(model, origin.y);
    if (!lowest || cost < *lowest) lowest = cost;
  }
  return lowest;
}

int GetBuildRoadCost(const ChipModelData& model, Address start, Address end) {
  const CellArea run = RouteArea(model, start, end);
  const bool vertical = IsVerticalRoute(model, start, end);
  if (IsElevator(model) && !IsInStore({end.x, run.top})) return 0;
  if (!vertical && !IsInStore({run.last, end.y})) return 0;

  int cost = 0;
  for (const Address at : CellsOf(run)) {
    // A vertical run is priced floor by floor: three empty cells from the ground up, at a build
    // cost of 100, come to 100 + 150 + 200 = 450.
    if (NeedsBuilding(model, Building().At(at))) {
      cost += GetTenantCost(model, vertical ? at.y : end.y);
    }
  }
  return cost;
}

// The longer side counts here instead of the build cost: 3 wide, 1 high and two floors from the
// ground gives (3 + 2) * 50 = 250.
int GetMoveCost(const ChipModelData& model, int floor) {
  return (std::max(model.size_yoko_, model.size_tate_) + FloorsFromGround(floor)) * kCostPerFloor;
}

int GetRefund(int shopLevel) { return (shopLevel + 1) * kRefundPerLevel; }

}  // namespace game::Placement
