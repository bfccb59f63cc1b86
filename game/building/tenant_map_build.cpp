// Keeping the cells consistent with each other, and with the ground, while the player builds.

#include <algorithm>
#include <vector>

#include "framework/language/language.h"
#include "game/building/tenant_map.h"
#include "game/core/data/all_data.h"
#include "game/store/player_data.h"
#include "game/store/store_viewer.h"

namespace game {
namespace {

constexpr int kSlot = Tenant::ID_TENANT;
// Counted in calls of ChFinishUnderExplain, which takes one off each time.
constexpr int kExplanationFrames = 25;

// Makes one cell part of the model standing at origin. The origin's sizes must already be set,
// since they are copied from it; the origin itself passes through here too.
void Cover(Tenant& cell, const Tenant& origin, ChipModelData& model) {
  cell.flg_exist = true;
  cell.chip_tenant = &model;
  cell.body_x[kSlot] = origin.house_number;
  cell.body_y[kSlot] = origin.floor;
  cell.size_yoko[kSlot] = origin.size_yoko[kSlot];
  cell.size_tate[kSlot] = origin.size_tate[kSlot];

  const int rowsUp = cell.floor - origin.floor;
  const bool isShaft = model.type_ == Tenant::TYPE_ELEVATOR;
  const bool isGallery = model.id_ == ChipModelData::ID_BUILDING_FUKINUKE && rowsUp == 1;
  // Only the origin keeps the model's id, except in a shaft, where each cell does. For a shop 3
  // wide and 2 high at (4, 5), cell (4, 5) has the id and the other five have -1.
  cell.chip_tenantId = &cell == &origin || isShaft ? model.id_ : -1;
  // Customers walk along the bottom row: in that shop, row 5 gets a route and row 6 none. A shaft
  // has one on each floor, and ID_BUILDING_FUKINUKE also on its second row.
  cell.flg_gotRoute = rowsUp == 0 || isShaft || isGallery;
}

void BuildShaft(TenantMap& map, ChipModelData& model, int x, int bottom, int top) {
  for (int y = bottom; y <= top; ++y) {
    Tenant& cell = map.At(x, y);
    // Each cell is built with the same origin and full height, so a shaft from floor 2 to 5
    // records bottom 2 and height 4 throughout, yet each cell owns an Elevator of its own.
    cell.Build(model, x, bottom, 1, top - bottom + 1, true);
    cell.elevator = std::make_unique<Elevator>(cell);
  }
}

void FillEmptyCells(TenantMap& map, ChipModelData& model, const CellArea& area) {
  for (int y = area.bottom; y <= area.top; ++y) {
    for (int x = area.first; x <= area.last; ++x) {
      // Cells already built are left alone, so a walkway drawn across existing shops fills only
      // the gaps.
      if (!map.IsBuilt(x, y)) map.At(x, y).Build(model, x, y, 1, 1, true);
    }
  }
}

// The notice that says why a walkway must stay, if it must.
std::optional<int> ReasonToKeepWalkway(TenantMap& map, int x, int y) {
  const bool aboveGround = y >= OFF_GFLOOR;
  // Looks at the neighbour on the side away from the street: above for upper floors, below for the
  // basement. On the outermost floor IsBuilt answers false, so no edge case is needed.
  if (map.IsBuilt(x, aboveGround ? y + 1 : y - 1)) {
    return aboveGround ? PopupData::ID_UPPER_FLOOR_EXIST : PopupData::ID_UNDER_FLOOR_EXIST;
  }
  const bool atStreetLevel = y == OFF_GFLOOR || y == OFF_GFLOOR - 1;
  // The two floors beside the road skip the connection test. Elsewhere the removal is tried out
  // first, and it is refused if some other cell would lose its contact with the ground.
  if (atStreetLevel || map.ChConnectGround(x, y)) return std::nullopt;
  return aboveGround ? PopupData::ID_TENANT_FLOAT : PopupData::ID_TENANT_ISOLATE;
}

std::optional<int> ReasonToKeepModel(const Tenant& cell) {
  // Entrances may go only while the store has more than FIRST_ENTRANCE of them.
  const bool isNeededEntrance =
      cell.HasType(Tenant::TYPE_ENTRANCE) &&
      PlayerData::GetInstance().GetEntranceNum() <= Define::FIRST_ENTRANCE;
  return isNeededEntrance ? std::optional(PopupData::ID_CANT_DESTROY_ENTRANCE) : std::nullopt;
}

// The stretch of a floor that can be walked from a run of cells of one row, the run itself and the
// walkable cells on either side. The street joins the whole ground floor.
CellArea WalkableStretch(TenantMap& map, const CellArea& run) {
  const int floor = run.bottom;
  CellArea stretch = TenantMap::GetSetSpaceAddress();
  stretch.top = stretch.bottom = floor;
  // The ground floor returns the store's whole width without looking at its cells; on other floors
  // the run grows outwards until the first cell that is not walkable.
  if (floor == OFF_GFLOOR) return stretch;
  stretch.first = run.first;
  stretch.last = run.last;
  while (stretch.first > 0 && map.At(stretch.first - 1, floor).IsWalkable()) --stretch.first;
  while (stretch.last < BLOCK_MAX - 1 && map.At(stretch.last + 1, floor).IsWalkable())
    ++stretch.last;
  return stretch;
}

// Marks what can be reached on foot, one floor stretch at a time, and recurses along the edges
// that lead to other floors.
void ChRoopMoveGround(TenantMap& map, Address from) {
  const CellArea stretch = WalkableStretch(map, {from.y, from.y, from.x, from.x});
  // The whole stretch is marked before an edge is followed. The finish marks are what stops the
  // recursion when stairs or shafts lead back to a floor already visited.
  for (int x = stretch.first; x <= stretch.last; ++x) {
    map.At(x, from.y).ch_movingGround = true;
    map.At(x, from.y).ch_movingGround_finish = true;
  }
  for (int x = stretch.first; x <= stretch.last; ++x) {
    for (const MovePoint::Edge& edge : map.At(x, from.y).move_point.edges) {
      const Tenant& target = map.At(edge.to->address);
      if (target.floor == from.y || target.ch_movingGround_finish) continue;
      if (target.flg_exist || target.flg_gotRoute) ChRoopMoveGround(map, edge.to->address);
    }
  }
}

// Flood fill over built cells that touch by a side, as if removed were already gone. It keeps its
// own stack, so a large building does not deepen the call stack.
void ChRoopConnectGround(TenantMap& map, Address start, Address removed) {
  std::vector<Address> pending{start};
  while (!pending.empty()) {
    const auto [x, y] = pending.back();
    pending.pop_back();
    // Neighbours are pushed without a check, even outside the grid; IsBuilt must come first here,
    // since it rejects those before At indexes them.
    if (!map.IsBuilt(x, y) || Address{x, y} == removed || map.At(x, y).ch_connectGround) continue;
    map.At(x, y).ch_connectGround = true;
    pending.insert(pending.end(), {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}});
  }
}

}  // namespace

// Spreads the origin's model over its whole area. The size is read from the origin cell, not from
// the model, so a caller must store it there first.
void TenantMap::SetupTenant(ChipModelData& model, int x, int y) {
  if (model.type_ == Tenant::TYPE_STAIR || model.type_ == Tenant::TYPE_ESCALATOR) return;
  Tenant& origin = At(x, y);
  const auto [width, height] = GetTenantSize(x, y);
  for (int row = y; row < y + height; ++row) {
    // The width is cut off at the grid's right edge.
    for (int column = x; column < std::min(x + width, BLOCK_MAX); ++column) {
      Cover(At(column, row), origin, model);
    }
  }
  if (model.id_ == ChipModelData::ID_BUILDING_ENTRANCE) {
    origin.entrance = std::make_unique<Entrance>(origin);
  }
}

void TenantMap::SetupTenant() {
  PlayerData& store = PlayerData::GetInstance();
  for (Tenant& cell : Cells()) {
    if (cell.HasType(Tenant::TYPE_ELEVATOR)) {
      // Shaft cells need no more than the route flag, whether or not they are the origin, so they
      // are done before the origin test.
      cell.flg_gotRoute = true;
      continue;
    }
    if (!cell.chip_tenant || !cell.IsOrigin()) continue;
    const bool isSingleCell = GetTenantSize(cell.house_number, cell.floor).width == 1 &&
                              GetTenantSize(cell.house_number, cell.floor).height == 1;
    if (isSingleCell) {
      cell.flg_gotRoute = true;
    } else {
      SetupTenant(cell.Model(), cell.house_number, cell.floor);
    }
    // Only shops of TYPE_TENANT join the store's list, each once, since just origins get this far.
    if (cell.tenantData && cell.HasType(Tenant::TYPE_TENANT)) store.SetTenantData(cell.tenantData);
  }
  // Runs after the loop, once all the shops have been handed to the store.
  store.SetDapartData();
}

// The two ends may come in either order. A drag that is not straight follows its longer side from
// the start: from (2, 3) to (4, 9) it fills column 2, floors 3 to 9. Equal sides give a horizontal
// walkway. An elevator is always a column at startX.
void TenantMap::Build_route(ChipModelData& model, int startX, int startY, int endX, int endY) {
  const auto [left, right] = std::minmax(startX, endX);
  const auto [bottom, top] = std::minmax(startY, endY);
  if (model.id_ == ChipModelData::ID_BUILDING_ELEVATOR) {
    BuildShaft(*this, model, startX, bottom, top);
  } else if (right - left < top - bottom) {
    FillEmptyCells(*this, model, {.top = top, .bottom = bottom, .first = startX, .last = startX});
  } else {
    FillEmptyCells(*this, model, {.top = startY, .bottom = startY, .first = left, .last = right});
  }
  // New cells change the building's outline, so roof and walls are worked out again.
  SetDepartParts();
}

void TenantMap::ConnectElevatorShafts(int x) {
  const auto isShaft = [&](int y) {
    return IsBuilt(x, y) && At(x, y).HasType(Tenant::TYPE_ELEVATOR);
  };
  for (int bottom = 0; bottom < FLOOR_MAX; ++bottom) {
    // Only the lowest cell of a run is handled. At bottom 0 the look below is outside the grid and
    // answers false.
    if (!isShaft(bottom) || isShaft(bottom - 1)) continue;
    int height = 1;
    while (isShaft(bottom + height)) ++height;
    Tenant& origin = At(x, bottom);
    // Shafts on floors 2 to 3 and 4 to 6 become one with bottom 2 and height 5. The size must be
    // stored before SetupTenant, which reads it and rewrites the origin and size of each cell in
    // the run.
    origin.size_yoko[kSlot] = 1;
    origin.size_tate[kSlot] = height;
    SetupTenant(origin.Model(), x, bottom);
  }
}

int TenantMap::GetDestructModeTenant(int x, int y, bool explain) {
  const Tenant& cell = At(x, y);
  // An empty cell and a plain walkway are treated alike: removal takes the whole cell. Removing
  // another model takes only the tenant. With explain false, the question is asked without showing
  // a notice.
  const bool isWalkway = !cell.chip_tenant || cell.Model().id_ == ChipModelData::ID_BUILDING_ROUTE;
  const std::optional<int> refusal =
      isWalkway ? ReasonToKeepWalkway(*this, x, y) : ReasonToKeepModel(cell);
  if (!refusal) return isWalkway ? Tenant::DESTRUCT_MODE_ALL : Tenant::DESTRUCT_MODE_TENANT_ONLY;
  if (explain) SetUnderExplain(*refusal);
  return Tenant::DESTRUCT_MODE_NOTHING;
}

// Only touching counts here, not whether anyone could walk there.
bool TenantMap::ChConnectGround(int removedX, int removedY) {
  const Address removed{removedX, removedY};
  for (Tenant& cell : Cells()) cell.ch_connectGround = false;
  // Starts from each block of the ground floor, as separate parts of the building may stand on the
  // street; unbuilt or already marked blocks end at once.
  for (int x = 0; x < BLOCK_MAX; ++x) ChRoopConnectGround(*this, {x, OFF_GFLOOR}, removed);
  // The removed cell stays unmarked by design, so it is exempted here.
  return std::ranges::all_of(Cells(), [&](const Tenant& cell) {
    return !cell.flg_exist || cell.ch_connectGround || cell.move_point.address == removed;
  });
}

void TenantMap::ChMoveGround() {
  for (Tenant& cell : Cells()) {
    cell.ch_movingGround = false;
    cell.ch_movingGround_finish = false;
  }
  // One starting cell is enough, because the ground floor counts as a single stretch. The marks
  // remain until the next call, and WouldBeReachedOnFoot relies on them.
  ChRoopMoveGround(*this, {BLOCK_MAX / 2, OFF_GFLOOR});
}

// A stretch is reached whole or not at all, so a model is reached once the stretch that it would
// join holds a reached cell; the model's own cells count, for it may replace walkways.
bool TenantMap::WouldBeReachedOnFoot(Address origin, int width) {
  const int last = std::min(origin.x + width - 1, BLOCK_MAX - 1);
  const CellArea stretch = WalkableStretch(*this, {origin.y, origin.y, origin.x, last});
  for (int x = stretch.first; x <= stretch.last; ++x) {
    if (At(x, origin.y).ch_movingGround) return true;
  }
  return false;
}

void TenantMap::SetUnderExplain(int popupId, const String& arg) {
  // FirstTime is evaluated only for the out of range notice, so other notices leave that event
  // alone.
  if (popupId == PopupData::ID_OUT_OF_RANGE &&
      FirstTime(PlayerData::GetInstance().flg_eventAct2, PlayerData::EVENT_ACT2_INIT_SELECT_OUT)) {
    Tell::Talk(TalkData::TALK_MSG_ID_INIT_SELECT_OUT);
  }
  Tell::InfoBar(popupId, arg);
  underExplain_str = Language::LT(Data::popupData()[popupId].text_, arg);
  underExplain_cnt = kExplanationFrames;
}

void TenantMap::ResetUnderExplain() {
  underExplain_str = String();
  underExplain_cnt = 0;
}

// Each call uses up one step, so call it once per frame. After SetUnderExplain with a text, 25
// calls return false and the next returns true; with no text it returns true at once.
bool TenantMap::ChFinishUnderExplain() {
  if (underExplain_str.IsNull() || underExplain_cnt <= 0) return true;
  --underExplain_cnt;
  return false;
}

}  // namespace game
