#include "framework/base/pass_finder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

namespace fw {
namespace {

using Grid = PassFinder::Grid;

Grid Filled(int width, int height, int weight) { return Grid(height, Array<int>(width, weight)); }

std::string Cells(const std::optional<PassFinder::Path>& path) {
  if (!path) return "none";
  std::string text;
  for (const Location& cell : *path) text += fmt::format("({},{})", cell.Xi, cell.Yi);
  return text;
}

// What the path costs by the finder's rules, with no preferred first step; -1 when it jumps or
// enters a closed cell.
int CostOf(const Grid& grid, const PassFinder::Path& path) {
  int cost = 0;
  for (int i = 1; i < path.Length(); ++i) {
    const int dx = path[i].Xi - path[i - 1].Xi;
    const int dy = path[i].Yi - path[i - 1].Yi;
    const int weight = grid[path[i].Yi][path[i].Xi];
    if (std::abs(dx) + std::abs(dy) != 1 || weight < 0) return -1;
    cost += 100 * weight;
    const bool turned =
        i >= 2 && (dx != path[i - 1].Xi - path[i - 2].Xi || dy != path[i - 1].Yi - path[i - 2].Yi);
    if (turned) cost += 10;
  }
  return cost;
}

TEST(PassFinder, FindsTheCheapestPathOnSmallGrids) {
  const Grid open = Filled(3, 3, 1);
  const Grid wall{{1, 1, 1}, {-1, -1, 1}, {1, 1, 1}};
  const Grid diagonal{{1, -1}, {-1, 1}};
  const Grid heavy{{1, 1, 1, 1}, {1, 5, 5, 1}, {1, 1, 1, 1}};
  struct Case {
    const char* name;
    const Grid& grid;
    Location start, goal;
    int priority;
    std::string path;
  };
  const Case cases[] = {
      {"start on the goal", open, {1, 1, 0}, {1, 1, 0}, -1, "(1,1)"},
      {"no preference", open, {0, 0, 0}, {2, 2, 0}, -1, "(0,0)(0,1)(0,2)(1,2)(2,2)"},
      {"right first", open, {0, 0, 0}, {2, 2, 0}, Dir::RIGHT, "(0,0)(1,0)(2,0)(2,1)(2,2)"},
      {"round a wall", wall, {0, 0, 0}, {0, 2, 0}, -1, "(0,0)(1,0)(2,0)(2,1)(2,2)(1,2)(0,2)"},
      {"only a diagonal", diagonal, {0, 0, 0}, {1, 1, 0}, -1, "none"},
      {"round heavy cells", heavy, {0, 1, 0}, {3, 1, 0}, -1, "(0,1)(0,2)(1,2)(2,2)(3,2)(3,1)"},
  };
  PassFinder finder;
  for (const Case& test : cases) {
    finder.Init(test.grid);
    EXPECT_EQ(Cells(finder.Search(test.start, test.goal, test.priority)), test.path) << test.name;
  }
}

TEST(PassFinder, TakesTheFirstOfEqualGoals) {
  const Grid open = Filled(5, 1, 1);
  PassFinder finder;
  finder.Init(open);
  // Both goals are two steps away; the one to the right is queued first.
  EXPECT_EQ(
      Cells(finder.Search(Location(2, 0, 0), std::vector<Location>{{0, 0, 0}, {4, 0, 0}}, -1)),
      "(2,0)(3,0)(4,0)");
  EXPECT_EQ(Cells(finder.Search(2, 0, Rect(0, 0, 1, 1), -1)), "(2,0)(1,0)(0,0)");
}

TEST(PassFinder, KeepsEveryWaitingNodeOfAWideFront) {
  // The estimate is a tenth of a step, so hundreds of cells wait at once.
  Grid grid = Filled(200, 200, 1);
  PassFinder finder;
  finder.Init(grid);
  const auto across = finder.Search(0, 0, 199, 199, -1);
  ASSERT_TRUE(across);
  EXPECT_EQ(across->Length(), 399);
  EXPECT_EQ(CostOf(grid, *across), 398 * 100 + 10);  // one turn

  // A wall across the middle with a gap at the left end: left, down through it, right again.
  for (int xi = 1; xi < 200; ++xi) grid[100][xi] = -1;
  const auto detour = finder.Search(199, 0, 199, 199, -1);
  ASSERT_TRUE(detour);
  EXPECT_EQ(detour->Length(), 598);
  EXPECT_EQ(CostOf(grid, *detour), 597 * 100 + 2 * 10);
}

TEST(PassFinder, RefusesASearchWithoutAGrid) {
  PassFinder finder;
  try {
    finder.Search(0, 0, 1, 1, -1);
    ADD_FAILURE() << "searched without a grid";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(), "グラフが設定されていません");
  }
  const Grid small = Filled(2, 2, 1);
  finder.Init(small);
  EXPECT_THROW(finder.Search(0, 0, 5, 5, -1), IndexOutOfRangeException);
}

}  // namespace
}  // namespace fw
