#pragma once

#include <limits>
#include <vector>

#include "game/building/address.h"

namespace game {

// A node of the route graph. Every cell owns one, which takes part while it has connection bits.
struct MovePoint {
  enum : int {
    FLG_NOTEXIST = 0,
    FLG_ELEVATOR = 1 << 1,
    FLG_UP_STEP_STAIR_1 = 1 << 2,  // the lower end of a stair one block wide
    FLG_UP_STEP_STAIR_2 = 1 << 3,  // the lower end of a wider one
    FLG_UP_STEP_ESCALATOR = 1 << 4,
    FLG_DOWN_STEP_STAIR_1 = 1 << 5,
    FLG_DOWN_STEP_STAIR_2 = 1 << 6,
    FLG_DOWN_STEP_ESCALATOR = 1 << 7,
    FLG_CUSTOMER = 1 << 8
  };
  static constexpr int UP_STEP = FLG_UP_STEP_STAIR_1 | FLG_UP_STEP_STAIR_2 | FLG_UP_STEP_ESCALATOR;
  static constexpr int DOWN_STEP =
      FLG_DOWN_STEP_STAIR_1 | FLG_DOWN_STEP_STAIR_2 | FLG_DOWN_STEP_ESCALATOR;
  static constexpr int UNREACHED = std::numeric_limits<int>::max();

  struct Edge {
    MovePoint* to = nullptr;
    int cost = 0;
  };

  MovePoint() = default;
  MovePoint(int x, int y) : address{x, y} {}

  void LinkBothWays(MovePoint& other, int edgeCost) {
    edges.push_back({&other, edgeCost});
    other.edges.push_back({this, edgeCost});
  }

  void ClearMoveRouteData() {
    done = false;
    cost = UNREACHED;
    from = nullptr;
  }

  int flg_connect = FLG_NOTEXIST;
  int step_direct = 0;
  Address address;
  Address upper_address;   // at the lower end of a stair or escalator
  Address downer_address;  // at its upper end
  std::vector<Edge> edges;

  // The state of the last search.
  bool done = false;
  int cost = UNREACHED;
  MovePoint* from = nullptr;
};

}  // namespace game
