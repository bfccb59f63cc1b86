/*
 * Keeps the route graph in step with the building and finds the cheapest way through it. Cells
 * with connection bits are the nodes; a change to a stair or elevator alters the bits and then
 * rebuilds the node list and the edges from the map. A search writes its costs and back links into
 * the nodes themselves, so two must not overlap. A rebuild also drops each `TemporaryPoint` from
 * the list, so it must not happen while one is in use.
 */
#include "game/building/temp_node.h"

#include "framework/base/log.h"
#include "game/building/tenant_map.h"
#include "game/core/data/chip_model_data.h"

namespace game {
namespace {

MovePoint& NodeAt(Address address) { return TenantMap::GetInstance().At(address).move_point; }

bool IsShaft(int x, int y) {
  TenantMap& map = TenantMap::GetInstance();
  return map.IsBuilt(x, y) && map.At(x, y).HasType(Tenant::TYPE_ELEVATOR);
}

// Chains of these edges join all the nodes of one walkway.
void LinkToNextOnWalkway(MovePoint& point) {
  // Looking only to the right is enough, as a link goes both ways. Nodes at x 3 and 7 with plain
  // walkway between them get a cost of 40; one unwalkable cell in between leaves them unlinked.
  const auto [x, y] = point.address;
  for (int next = x + 1; next < BLOCK_MAX; ++next) {
    Tenant& cell = TenantMap::GetInstance().At(next, y);
    if (!cell.IsWalkable()) return;
    if (cell.move_point.flg_connect == MovePoint::FLG_NOTEXIST) continue;
    point.LinkBothWays(cell.move_point, TempNode::COST_ROUTE * (next - x));
    return;
  }
}

void LinkToUpperEnd(MovePoint& point) {
  const auto [x, y] = point.address;
  if (point.flg_connect & MovePoint::FLG_UP_STEP_STAIR_1) {
    point.LinkBothWays(NodeAt({x, y + 1}), TempNode::COST_STAIR_1);
  } else if (point.flg_connect & MovePoint::FLG_UP_STEP_STAIR_2) {
    // Must agree with where `Build_step` puts the upper end: one cell over, as for a stair two
    // cells wide.
    const int upperX = point.step_direct == 0 ? x + 1 : x - 1;
    point.LinkBothWays(NodeAt({upperX, y + 1}), TempNode::COST_STAIR_2);
  } else if (point.flg_connect & MovePoint::FLG_UP_STEP_ESCALATOR) {
    point.LinkBothWays(NodeAt({x, y + 1}), TempNode::COST_ESCALATOR);
  }
}

struct EndBits {
  int lower;
  int upper;
};

EndBits EndBitsOf(const ChipModelData& model) {
  if (model.type_ == Tenant::TYPE_ESCALATOR) {
    return {MovePoint::FLG_UP_STEP_ESCALATOR, MovePoint::FLG_DOWN_STEP_ESCALATOR};
  }
  if (model.size_yoko_ == 1)
    return {MovePoint::FLG_UP_STEP_STAIR_1, MovePoint::FLG_DOWN_STEP_STAIR_1};
  return {MovePoint::FLG_UP_STEP_STAIR_2, MovePoint::FLG_DOWN_STEP_STAIR_2};
}

// The start ends the chain, since its `from` stays null: nothing undercuts its cost of 0.
Route TraceBack(const MovePoint& end) {
  Route route;
  for (const MovePoint* point = &end; point; point = point->from) {
    route.Add({point->address.x, point->address.y, point->flg_connect});
  }
  return route;
}

// Dijkstra's algorithm, up to the first node that `isGoal`. Ties go to the node earlier in the
// list.
std::optional<Route> Search(TempNode& graph, MovePoint& start, const auto& isGoal) {
  graph.ClearNodeData();
  start.cost = 0;
  while (MovePoint* nearest = graph.GetMinNode()) {
    nearest->done = true;
    // Tested when the node is taken, not when it is first reached, because only then is its cost
    // final.
    if (isGoal(*nearest)) return TraceBack(*nearest);
    for (const MovePoint::Edge& edge : nearest->edges) {
      const int cost = nearest->cost + edge.cost;
      if (cost >= edge.to->cost) continue;
      edge.to->cost = cost;
      edge.to->from = nearest;
    }
  }
  return std::nullopt;
}

}  // namespace

void TempNode::Build_step(const ChipModelData& model, int x, int y, int direct) {
  const int reach = model.size_yoko_ - 1;
  // A stair two cells wide at x 5 has its lower and upper ends at 5 and 6 for direction 0, and at
  // 6 and 5 for direction 1.
  MovePoint& lower = NodeAt({x + direct * reach, y});
  MovePoint& upper = NodeAt({x + (1 - direct) * reach, y + 1});
  const EndBits bits = EndBitsOf(model);
  // Bits are added, not replaced, because one cell may be an elevator stop and a landing of
  // several stairs.
  lower.flg_connect |= bits.lower;
  lower.step_direct = direct;
  lower.upper_address = upper.address;
  upper.flg_connect |= bits.upper;
  upper.downer_address = lower.address;
  SetMovePathData();
}

void TempNode::Destruct_step(MovePoint& lowerEnd) {
  lowerEnd.flg_connect &= ~MovePoint::UP_STEP;
  NodeAt(lowerEnd.upper_address).flg_connect &= ~MovePoint::DOWN_STEP;
  SetMovePathData();
}

// Reads the map, so the cells of the shaft must be placed first.
void TempNode::Build_elevator(int x) {
  for (int y = 0; y < FLOOR_MAX; ++y) {
    if (IsShaft(x, y)) NodeAt({x, y}).flg_connect |= MovePoint::FLG_ELEVATOR;
  }
  SetMovePathData();
}

void TempNode::Destruct_elevator(int x, int startY, int endY) {
  for (int y = startY; y < endY; ++y) NodeAt({x, y}).flg_connect &= ~MovePoint::FLG_ELEVATOR;
  SetMovePathData();
}

void TempNode::SetMovePathData() {
  TenantMap& map = TenantMap::GetInstance();
  // All old edges go before a new one is made, because linking a node also writes into its
  // neighbour.
  node.clear();
  for (Tenant& cell : map.Cells()) {
    cell.move_point.edges.clear();
    if (cell.move_point.flg_connect != MovePoint::FLG_NOTEXIST) node.push_back(&cell.move_point);
  }
  for (MovePoint* point : node) {
    LinkToNextOnWalkway(*point);
    LinkToUpperEnd(*point);
  }
  for (Tenant& cell : map.Cells()) {
    const auto [x, y] = cell.move_point.address;
    // Only neighbouring floors are joined, so a ride over three floors costs 9.
    if (IsShaft(x, y) && IsShaft(x, y + 1))
      cell.move_point.LinkBothWays(NodeAt({x, y + 1}), COST_ELEVATOR);
  }
}

void TempNode::ClearNodeData() {
  for (MovePoint* point : node) point->ClearMoveRouteData();
}

MovePoint* TempNode::GetMinNode() const {
  MovePoint* nearest = nullptr;
  int lowest = MovePoint::UNREACHED;
  for (MovePoint* point : node) {
    // Unreached nodes fail this test too, so a null result means that nothing reachable is left.
    if (point->done || point->cost >= lowest) continue;
    nearest = point;
    lowest = point->cost;
  }
  return nearest;
}

std::optional<Route> TempNode::GetRouteData(MovePoint& start, MovePoint& goal) {
  // Compared by identity, as a temporary point may share its address with a cell's node.
  return Search(*this, start, [&](const MovePoint& point) { return &point == &goal; });
}

std::optional<Route> TempNode::GetRouteDataReturn(MovePoint& start) {
  auto route =
      Search(*this, start, [](const MovePoint& point) { return point.address.y == OFF_GFLOOR; });
  if (!route) Log::Info("No route leads back to the ground floor");
  return route;
}

TemporaryPoint::TemporaryPoint(int x, int y) : MovePoint(x, y) {
  TempNode::GetInstance().node.push_back(this);
}

TemporaryPoint::~TemporaryPoint() {
  // The edges are taken out first, so the list being walked stays whole while the back links are
  // erased.
  for (const Edge& edge : std::exchange(edges, {})) {
    std::erase_if(edge.to->edges, [this](const Edge& back) { return back.to == this; });
  }
  std::erase(TempNode::GetInstance().node, this);
}

}  // namespace game
