#pragma once

#include <optional>
#include <vector>

#include "game/building/move_point.h"
#include "game/core/prelude.h"
#include "game/core/singleton.h"

namespace game {

class ChipModelData;

struct RouteStep {
  int x = 0;
  int y = 0;
  int flg_connect = 0;

  bool operator==(const RouteStep&) const = default;
};
using Route = Vector<RouteStep>;  // from the goal back to the start

// The route graph over the places where one can change floors, and its cheapest-route search.
class TempNode : public Singleton<TempNode> {
 public:
  static constexpr int COST_ROUTE = 10;  // for a block; the others are for a floor
  static constexpr int COST_STAIR_1 = 5;
  static constexpr int COST_STAIR_2 = 5;
  static constexpr int COST_ESCALATOR = 4;
  static constexpr int COST_ELEVATOR = 3;

  // Each of these rebuilds the graph.
  void Build_step(const ChipModelData& model, int x, int y, int direct);
  void Destruct_step(MovePoint& lowerEnd);
  void Build_elevator(int x);
  void Destruct_elevator(int x, int startY, int endY);  // without floor `endY`
  void SetMovePathData();

  // Both ends must be in `node`; see `TemporaryPoint`. None when there is no way.
  std::optional<Route> GetRouteData(MovePoint& start, MovePoint& goal);
  // The route to the nearest node of the ground floor.
  std::optional<Route> GetRouteDataReturn(MovePoint& start);

  void ClearNodeData();
  MovePoint* GetMinNode() const;

  std::vector<MovePoint*> node;
};

// A start or goal that belongs to the graph for as long as it lives. Link it with `LinkBothWays`;
// it takes those edges with it.
class TemporaryPoint : public MovePoint {
 public:
  TemporaryPoint(int x, int y);
  ~TemporaryPoint();
  TemporaryPoint(const TemporaryPoint&) = delete;
  TemporaryPoint& operator=(const TemporaryPoint&) = delete;
};

}  // namespace game
