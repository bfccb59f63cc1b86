/*
 * Checks path finding and reachability on a grid that holds just what each test lays out.
 * Walkways, stairs and shafts are put on the map and linked in the graph; routes are then searched
 * between the move points of two cells, while ChMoveGround marks the cells that can be reached
 * from the street. The expected costs add up from 10 for a block walked, and for a floor climbed 5
 * by stair, 4 by escalator and 3 by elevator.
 */
#include "tests/game/building/bare_grid.h"

namespace game {
namespace {

class Routes : public BareGrid {
 protected:
  void Step(int type, int x, int y, int width = 1, int direction = 0) {
    graph.Build_step(NewModel(type, width), x, y, direction);
  }

  // Both end floors are included, so a shaft from 8 to 20 is 13 cells high. It is put on the map
  // before the graph is asked to link its column.
  void Shaft(int x, int bottom, int top) {
    Put(NewModel(Tenant::TYPE_ELEVATOR, 1, top - bottom + 1), x, bottom);
    graph.Build_elevator(x);
  }

  // The cells passed, from the start to the goal; empty when there is no way.
  std::vector<Address> Way(Address start, Address goal) {
    std::vector<Address> cells;
    const auto route = graph.GetRouteData(map.At(start).move_point, map.At(goal).move_point);
    // The route lists its steps from the goal back to the start, so each one is inserted in front
    // of those before it.
    for (const RouteStep& step : route.value_or(Route()))
      cells.insert(cells.begin(), {step.x, step.y});
    return cells;
  }

  // Reads what the last search left on the goal's point, so it has to follow a search for that
  // goal.
  int CostTo(Address goal) { return map.At(goal).move_point.cost; }
};

TEST_F(Routes, WalkwaysJoinStairsUntilThereIsAGap) {
  Walkway(9, 6, 10);
  Step(Tenant::TYPE_STAIR, 6, 8);
  Step(Tenant::TYPE_ESCALATOR, 10, 9);
  EXPECT_EQ(Way({6, 8}, {10, 10}), (std::vector<Address>{{6, 8}, {6, 9}, {10, 9}, {10, 10}}));
  EXPECT_EQ(CostTo({10, 10}), 5 + 40 + 4);

  // The links are worked out again after the cell is gone; the gap at column 8 then parts the
  // stair at 6 from the escalator at 10.
  map.At(8, 9).flg_exist = false;
  graph.SetMovePathData();
  EXPECT_TRUE(Way({6, 8}, {10, 10}).empty());
}

TEST_F(Routes, AWideStairClimbsInItsDirectionAndVanishesWhole) {
  // Two cells wide with direction 1, the stair has its foot in the right column and its head in
  // the left one. Removing it through the foot must take the head's point out of the graph too.
  Step(Tenant::TYPE_STAIR, 5, 8, 2, 1);
  EXPECT_EQ(Way({6, 8}, {5, 9}), (std::vector<Address>{{6, 8}, {5, 9}}));
  graph.Destruct_step(map.At(6, 8).move_point);
  EXPECT_TRUE(graph.node.empty());
}

TEST_F(Routes, TheElevatorWinsOnlyWhenTheRideRepaysTheWalk) {
  for (int y = 8; y <= 20; ++y) Walkway(y, 6, 7);
  for (int y = 8; y < 20; ++y) Step(Tenant::TYPE_STAIR, 6, y);
  Shaft(7, 8, 20);
  // Element 0 is the start, so element 1 tells which way was taken. Over 4 floors the stairs cost
  // 20 against 10 + 12 + 10 = 32 by elevator; over 12 floors they cost 60 against 56.
  EXPECT_EQ(Way({6, 8}, {6, 12})[1], (Address{6, 9}));
  EXPECT_EQ(CostTo({6, 12}), 4 * 5);
  EXPECT_EQ(Way({6, 8}, {6, 20})[1], (Address{7, 8}));
  EXPECT_EQ(CostTo({6, 20}), 10 + 12 * 3 + 10);

  const auto down = graph.GetRouteDataReturn(map.At(7, 10).move_point);
  EXPECT_EQ(down.value().FirstElement(), (RouteStep{7, 8, MovePoint::FLG_ELEVATOR}));
}

TEST_F(Routes, TemporaryPointsLeaveNothingBehind) {
  Step(Tenant::TYPE_STAIR, 6, 8);
  MovePoint& foot = map.At(6, 8).move_point;
  MovePoint& head = map.At(6, 9).move_point;
  {
    TemporaryPoint start(9, 8);
    TemporaryPoint goal(8, 9);
    start.LinkBothWays(foot, 3);
    goal.LinkBothWays(head, 2);
    EXPECT_EQ(graph.GetRouteData(start, goal).value().Size(), 4);
    // Links the two temporary points to each other as well, so that whichever is destroyed first
    // must also disappear from the edges of the other.
    start.LinkBothWays(goal, 1);
  }
  EXPECT_EQ(graph.node, (std::vector{&foot, &head}));
  EXPECT_EQ(foot.edges.size(), 1u);
  EXPECT_EQ(Way({6, 8}, {6, 9}).size(), 2u);
}

TEST_F(Routes, OnlyWhatAStairOrShaftLeadsToCanBeReached) {
  Walkway(9, 6, 8);
  Walkway(9, 10, 12);
  Walkway(10, 10, 12);
  Put(NewModel(Tenant::TYPE_TENANT, 2, 2), 7, 9);
  Step(Tenant::TYPE_STAIR, 6, 8);
  Step(Tenant::TYPE_STAIR, 11, 9);
  map.ChMoveGround();
  EXPECT_TRUE(map.At(8, 9).ch_movingGround);
  EXPECT_FALSE(map.At(8, 10).ch_movingGround) << "a shop's upper floor";
  EXPECT_FALSE(map.At(12, 10).ch_movingGround) << "its stair starts on a cut-off walkway";

  // The shaft reaches floor 9 beside column 12, which connects the cut-off walkway, its stair at
  // 11 and so the walkway above.
  Shaft(13, 8, 9);
  map.ChMoveGround();
  EXPECT_TRUE(map.At(12, 10).ch_movingGround);
}

// A model is reached when it joins a walkway that is, on either side or under it; the whole ground
// floor is reached from the street.
TEST_F(Routes, AModelIsReachedWhereItWouldJoinAReachedWalkway) {
  Walkway(9, 6, 8);
  Walkway(9, 10, 12);
  Step(Tenant::TYPE_STAIR, 6, 8);
  map.ChMoveGround();
  struct Spot {
    Address origin;
    int width;
    bool reached;
  };
  // Nothing is built for these questions; they rest on the marks ChMoveGround has just set. The
  // spot at 13 is two wide, covers 13 and 14, and so touches column 12 of the cut-off walkway and
  // nothing else.
  const Spot spots[] = {
      {{7, 9}, 1, true},    // over the reached walkway
      {{9, 9}, 1, true},    // in the gap, joining both walkways
      {{13, 9}, 2, false},  // beside the cut-off walkway only
      {{11, 9}, 1, false},  // over it
      {{15, 9}, 1, false},  // touching no walkway
      {{16, 8}, 1, true},   // on the ground floor, where nothing is built
  };
  for (const Spot& spot : spots) {
    EXPECT_EQ(map.WouldBeReachedOnFoot(spot.origin, spot.width), spot.reached)
        << spot.origin.x << ", " << spot.origin.y;
  }
}

}  // namespace
}  // namespace game
