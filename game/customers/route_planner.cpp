/*
 * Decides where a character goes next and leaves the result in it as a route, flags and queued
 * commands. SetMoveRoute gets the candidate shops, and GetMoveRouteDataGo searches for a route to
 * each in turn until one is found. For the search, temporary points for the character's cell and
 * the goal are linked to the points of the stairs and elevators nearby. A customer who cannot hop
 * to another shop is sent through the same steps again in the return mode.
 */
#include "game/customers/route_planner.h"

#include "game/core/data/clerk_data.h"
#include "game/customers/character_kit.h"

namespace game {

using namespace character_kit;

namespace {

bool IsWalkable(int x, int y) { return Address{x, y}.InGrid() && CellAt({x, y}).IsWalkable(); }

// A temporary point's edges cost one unit a block, so the choice of stairs hangs little on them.
void Link(MovePoint& temporary, MovePoint& other) {
  temporary.LinkBothWays(other, TenantMap::GetDisAddress(temporary.address.x, other.address.x));
}

std::optional<Route> FindRoute(MovePoint& start, bool canChangeFloors, Address to) {
  // With way points in reach, a goal on the same floor is direct only if the floor between is
  // unbroken; otherwise the route runs through the goal's own points and may use another floor.
  // Without any, being on the same floor is enough.
  const bool direct =
      canChangeFloors ? RoutePlanner::ChConnectRoad(start.address, to) : start.address.y == to.y;
  if (!direct && !canChangeFloors) return std::nullopt;

  TemporaryPoint goal(to.x, to.y);
  if (direct) {
    Link(goal, start);
  } else {
    for (MovePoint* point : RoutePlanner::GetMovePoint(to)) Link(goal, *point);
  }
  return TempNode::GetInstance().GetRouteData(start, goal);
}

// So that a customer does not choose the same shop twice while it stays on one floor.
void RememberGoal(Character& human) {
  const Tenant& goal = CellAt(human.goal_address);
  human.goal_tenantId = goal.Model().id_;
  if (goal.floor != human.address.y) human.tuseHNum_l.Clear();
  human.tuseHNum_l.Add(goal.house_number);
}

void QueueRoute(Character& human, int route_mode) {
  human.AddCommand(Character::SCR_DRIVE_ROUTE, human.address);
  // A route is stored from the goal back to the start, and Move_driveRoute takes its steps from
  // the end, so element 0 is the goal.
  human.goal_address = {human.route_data[0].x, human.route_data[0].y};
  if (route_mode == RoutePlanner::ROUTE_MODE_RETURN) {
    human.AddCommand(Character::SCR_ENTRANCE_OUT_DEPART, human.goal_address);
    human.mpoint_index = 0;
    RoutePlanner::SetReturnRouteFlg(human);
  } else if (route_mode != RoutePlanner::ROUTE_MODE_GO) {
    RoutePlanner::SetHashigoRouteFlg(human);
  } else if (human.IsClerk()) {
    Trace("[GO] Name: ", Data::clerkData()[human.clerk_id].name_, " Goal x:", human.goal_address.x,
          " y:", human.goal_address.y);
  }
}

}  // namespace

bool RoutePlanner::SetMoveRoute(Character& human, int route_mode) {
  if (human.isNowOnRoad()) return false;
  const bool customerHops = route_mode == ROUTE_MODE_HASHIGO && !human.IsClerk();
  // This goes one level deep, since customerHops is false in the return mode.
  if (customerHops && !Ch_goHashigo(human)) return SetMoveRoute(human, ROUTE_MODE_RETURN);

  const Tenants& candidates = GetGoingTenantNew(route_mode, human);
  if (candidates.IsEmpty()) {
    if (customerHops) {
      Trace(human.id, " : ", human.Kind().baseName_, " GOT NO NEW HASHIGO TENANT!!");
      return SetMoveRoute(human, ROUTE_MODE_RETURN);
    }
    if (route_mode == ROUTE_MODE_HASHIGO) Trace("Clerk NO NEW TENANT ");
    return false;
  }

  // No route becomes an empty one, so one test covers both cases.
  human.route_data = GetMoveRouteDataGo(candidates, human).value_or(Route());
  if (human.route_data.IsEmpty()) {
    Trace(" > ", human.Kind().baseName_, "------- Nowhere to go !!! ");
    return false;
  }
  // QueueRoute sets goal_address, from which RememberGoal finds the shop, so it has to come first.
  QueueRoute(human, route_mode);
  RememberGoal(human);
  return true;
}

// Takes the first candidate with a route, not the nearest, so the order of the list decides. The
// start is linked once and shared by all the searches.
std::optional<Route> RoutePlanner::GetMoveRouteDataGo(const Tenants& tenants, Character& human) {
  TemporaryPoint start(human.address.x, human.address.y);
  const Vector<MovePoint*> ways = GetMovePoint(human.address);
  for (MovePoint* point : ways) Link(start, *point);

  for (const Tenant* tenant : tenants) {
    std::optional<Route> route = FindRoute(start, !ways.IsEmpty(), AddressOf(*tenant));
    if (!route) continue;
    const bool sameFloor = tenant->floor == human.address.y;
    // Counts goals in a row on the character's own floor: 2 becomes 3 for another one, and 0 when
    // the floor changes.
    human.hashigo_useCommonFlor = sameFloor ? human.hashigo_useCommonFlor + 1 : 0;
    return route;
  }
  return std::nullopt;
}

// Collects the points that can be reached from a cell without leaving its floor. On the ground
// floor that is the whole site, built or not.
Vector<MovePoint*> RoutePlanner::GetMovePoint(Address from) {
  Vector<MovePoint*> points;
  if (from.y < 0 || from.y >= FLOOR_MAX) return points;

  // The column may lie outside the grid, as at the map's edge. The loops below stop there because
  // IsWalkable is false off the grid.
  int first = std::clamp(from.x, 0, BLOCK_MAX - 1);
  int last = first;
  if (from.y == OFF_GFLOOR) {
    const CellArea site = TenantMap::GetSetSpaceAddress();
    first = site.first;
    last = site.last;
  } else {
    while (IsWalkable(first - 1, from.y)) --first;
    while (IsWalkable(last + 1, from.y)) ++last;
  }
  for (int x = first; x <= last; ++x) {
    MovePoint& point = CellAt({x, from.y}).move_point;
    if (point.flg_connect != MovePoint::FLG_NOTEXIST) points.Add(&point);
  }
  return points;
}

bool RoutePlanner::ChConnectRoad(Address from, Address to) {
  if (from.y != to.y) return false;
  if (from.y == OFF_GFLOOR) return true;
  const int heading = to.x > from.x ? 1 : -1;
  // Tests the cells after the start up to and including the goal: from 4 to 7 these are 5, 6 and
  // 7. With equal columns nothing is tested and the answer is true.
  for (int x = from.x; x != to.x; x += heading) {
    if (!IsWalkable(x + heading, from.y)) return false;
  }
  return true;
}

void RoutePlanner::SetReturnRouteFlg(Character& human) {
  human.flg_move |= Character::FLG_RETURNROUTE;
  human.flg_move &= ~Character::FLG_HASHIGO;
}

// QueueArrival reads the hop flag, so a customer with both flags still lines up at the shop.
void RoutePlanner::SetHashigoRouteFlg(Character& human) {
  if (CharacterTuning::hashigo_route == 1) human.flg_move |= Character::FLG_RETURNROUTE;
  human.flg_move |= Character::FLG_HASHIGO;
}

}  // namespace game
