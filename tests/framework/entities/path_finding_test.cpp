#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "framework/entities/ai/astar.h"
#include "framework/entities/math/direction.h"

namespace ecs::ai {
namespace {

// A grid drawn in text: '#' is a wall, a digit the cost of entering that cell, '.' costs 1.
class TextGraph : public NodeGraph {
 public:
  explicit TextGraph(std::vector<std::string> rows)
      : NodeGraph(static_cast<int>(rows[0].size()), static_cast<int>(rows.size())),
        rows_(std::move(rows)) {
    Init();
  }

  bool CanConnectNode(const Node& node, int /*dir*/) override {
    return rows_[node.yi_][node.xi_] != '#';
  }

  void UpdateNodeCost(int xi, int yi, bool /*updateConnection*/) override {
    const char cell = rows_[yi][xi];
    GetNode(xi, yi).movementCost_ = cell >= '0' && cell <= '9' ? cell - '0' : 1;
  }

  // Breadth-first moves from a cell to another, -1 when there is no way.
  int Distance(int sx, int sy, int gx, int gy) {
    std::vector<std::vector<int>> steps(height(), std::vector<int>(width(), -1));
    std::deque<Node*> queue = {&GetNode(sx, sy)};
    steps[sy][sx] = 0;
    while (!queue.empty()) {
      Node* node = queue.front();
      queue.pop_front();
      for (Node* next : GetNeighbors(*node)) {
        if (steps[next->yi_][next->xi_] >= 0) continue;
        steps[next->yi_][next->xi_] = steps[node->yi_][node->xi_] + 1;
        queue.push_back(next);
      }
    }
    return steps[gy][gx];
  }

  std::vector<std::string> rows_;
};

class PathFindingTest : public testing::Test {
 protected:
  void TearDown() override {
    Astar::HeuristicCoefficient = 20;
    Astar::set_visualize(false);
  }
};

std::vector<std::pair<int, int>> Cells(const NodeList& path) {
  std::vector<std::pair<int, int>> cells;
  for (const Node* node : path) cells.emplace_back(node->xi_, node->yi_);
  return cells;
}

bool IsFourWayWalk(const NodeList& path) {
  for (size_t step = 1; step < path.size(); ++step) {
    const int dx = std::abs(path[step]->xi_ - path[step - 1]->xi_);
    const int dy = std::abs(path[step]->yi_ - path[step - 1]->yi_);
    if (dx + dy != 1) return false;
  }
  return true;
}

TEST_F(PathFindingTest, FindsShortestWaysThroughMazes) {
  TextGraph maze({
      "..#......",
      ".##.####.",
      "....#..#.",
      "###.#.##.",
      "....#....",
      ".####.##.",
      ".........",
  });
  // An admissible estimate makes the search exact on a grid of equal costs.
  Astar::HeuristicCoefficient = 1;
  const std::vector<std::array<int, 4>> trips = {
      {0, 0, 8, 0}, {0, 0, 5, 2}, {3, 0, 0, 6}, {8, 6, 6, 2}, {0, 4, 8, 4}};
  for (const auto& [sx, sy, gx, gy] : trips) {
    SCOPED_TRACE(testing::Message() << sx << "," << sy << " to " << gx << "," << gy);
    const NodeList* path = Astar::FindPath(maze, sx, sy, gx, gy, false);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(Cells(*path).front(), std::make_pair(sx, sy));
    EXPECT_EQ(Cells(*path).back(), std::make_pair(gx, gy));
    EXPECT_TRUE(IsFourWayWalk(*path));
    EXPECT_EQ(static_cast<int>(path->size()) - 1, maze.Distance(sx, sy, gx, gy));
  }
  // Every node is clean again after the searches.
  for (auto& row : maze.GetNodes()) {
    for (const Node& node : row) EXPECT_EQ(node.state_, Node::State::None);
  }
}

TEST_F(PathFindingTest, UnreachableOutsideAndSameCellCases) {
  TextGraph walled({
      "..#..",
      "..#..",
      "..#.#",
  });
  EXPECT_EQ(Astar::FindPath(walled, 0, 0, 3, 0, false), nullptr);
  EXPECT_EQ(Astar::FindPath(walled, 0, 0, 5, 0, false), nullptr);  // x equal to the width
  EXPECT_EQ(Astar::FindPath(walled, 0, 0, 0, 3, false), nullptr);
  EXPECT_EQ(Astar::FindPath(walled, -1, 0, 0, 0, false), nullptr);

  // The wall cell at (4, 2) has no list, so it is never a goal, though (4, 1) could enter it.
  EXPECT_EQ(Astar::FindPath(walled, 3, 0, 4, 2, false), nullptr);
  const NodeList* same = Astar::FindPath(walled, 2, 0, 2, 0, false);
  ASSERT_NE(same, nullptr);
  ASSERT_EQ(same->size(), 2u);
  EXPECT_EQ((*same)[0], (*same)[1]);
}

TEST_F(PathFindingTest, FirstReachKeepsItsRouteAndTiesPreferLowerCost) {
  // The dear cell (1, 0) is reached first from the start and keeps that parent, though the way
  // round through row 1 would be cheaper.
  TextGraph dear({
      "S9.",
      "...",
  });
  const NodeList* path = Astar::FindPath(dear, 0, 0, 2, 0, false);
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(Cells(*path), (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}}));

  // With all costs 0 the search follows the estimate alone and still arrives.
  TextGraph free({
      "000",
      "000",
  });
  const NodeList* straight = Astar::FindPath(free, 0, 1, 2, 0, false);
  ASSERT_NE(straight, nullptr);
  EXPECT_EQ(straight->size(), 4u);
}

TEST_F(PathFindingTest, VisualisationRecordsTheExpandedNodes) {
  TextGraph open({
      "....",
      "....",
  });
  Astar::set_visualize(true);
  const NodeList* path = Astar::FindPath(open, 0, 0, 3, 1, false);
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(Astar::lastPath().get(), path);
  {
    const std::lock_guard lock(Astar::historyLock());
    EXPECT_EQ(Astar::historyList().size(), path->size() - 2);
  }
  // The next search in this mode starts by clearing the last path: the list just returned.
  const size_t length = path->size();
  EXPECT_EQ(Astar::FindPath(open, 0, 0, 1, 0, false), path);
  EXPECT_LT(path->size(), length);
}

TEST_F(PathFindingTest, AGraphThatGoesAwayLeavesNoNodeInTheSearchLists) {
  TextGraph kept({"..."});
  Astar::set_visualize(true);
  {
    TextGraph passing({
        "....",
        "....",
    });
    ASSERT_NE(Astar::FindPath(passing, 0, 0, 3, 1, false), nullptr);
    ASSERT_FALSE(Astar::lastPath()->empty());
  }
  EXPECT_TRUE(Astar::lastPath()->empty());
  {
    const std::lock_guard lock(Astar::historyLock());
    EXPECT_TRUE(Astar::historyList().empty());
  }
  const NodeList* path = Astar::FindPath(kept, 0, 0, 2, 0, false);
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(Cells(*path), (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}}));
}

TEST_F(PathFindingTest, CornerReconnectionStaysInsideTheGrid) {
  TextGraph grid({
      "...",
      "...",
  });
  grid.rows_[0][1] = '#';
  grid.UpdateNeighborsConnection(grid.GetNode(0, 0));
  EXPECT_EQ(grid.GetNeighbors(grid.GetNode(0, 0)).size(), 1u);  // (1, 0) is a wall now
  EXPECT_EQ(grid.GetNeighbors(grid.GetNode(2, 0)).size(), 2u);  // outside the block: unchanged
}

}  // namespace
}  // namespace ecs::ai
