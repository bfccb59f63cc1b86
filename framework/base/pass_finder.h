// The cheapest four-way path on a grid of cell weights, from a start cell to the best of a set of
// goal cells. Entering a cell of weight w costs 100 w, each change of direction 10 more, and a
// first step away from a preferred direction 10 (perpendicular) or 20 (opposite) more.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "framework/base/array.h"
#include "framework/base/geometry.h"

namespace fw {

// What the search knows of one cell.
struct PassNode {
  static constexpr int8_t FLAG_FIX = 1;    // taken from the open list at least once
  static constexpr int8_t FLAG_QUEUE = 2;  // waiting in the open list
  static constexpr int8_t FLAG_GOAL = 4;
  static constexpr int8_t FLAG_GOAL_GROUP = 8;  // never set by the search
  static constexpr int UNREACHED = 2147483647;

  int Cost = 0;   // of the best known path from the start
  int Hcost = 0;  // Cost plus 10 times the estimated distance left; the open list's order
  int16_t Xi = 0;
  int16_t Yi = 0;
  int16_t Dist = 0;  // steps of the best known path
  PassNode* From = nullptr;
  int8_t Flag = 0;

  PassNode() = default;
  PassNode(int xi, int yi)
      : Cost(UNREACHED),
        Hcost(UNREACHED),
        Xi(static_cast<int16_t>(xi)),
        Yi(static_cast<int16_t>(yi)) {}

  bool IsFix() const { return (Flag & FLAG_FIX) != 0; }
  bool IsQueue() const { return (Flag & FLAG_QUEUE) != 0; }
  bool IsGoal() const { return (Flag & FLAG_GOAL) != 0; }
  bool IsGoalGroup() const { return (Flag & FLAG_GOAL_GROUP) != 0; }
  PassNode Clone() const { return *this; }
};

class PassFinder {
 public:
  // Rows by y, columns by x. A weight of 0 or more is the cost of entering the cell; a negative
  // one marks a cell that cannot be entered.
  using Grid = Array<Array<int>>;
  using Path = Array<Location>;

  static constexpr int ONE_STEP_COST = 10;
  static constexpr int NO_PRIORITY = -1;

  // The grid is not copied: it must outlive the searches, which see later changes to it.
  void Init(const Grid& map) { graph_ = &map; }

  // The cells from the start to the chosen goal, both included; nothing when no goal can be
  // reached. `priorityDir` is a Dir the first step should prefer, or NO_PRIORITY. A start or goal
  // outside the grid throws IndexOutOfRangeException; with no grid the search throws Exception.
  std::optional<Path> Search(int xi1, int yi1, int xi2, int yi2, int priorityDir);
  std::optional<Path> Search(const Location& start, const Location& goal, int priorityDir);
  std::optional<Path> Search(int xi, int yi, const Rect& goal, int priorityDir);
  std::optional<Path> Search(const Location& start, const Rect& goal, int priorityDir);
  std::optional<Path> Search(const Location& start, const std::vector<Location>& goals,
                             int priorityDir);

 private:
  void PrepareNodes(int height, int width);
  PassNode* TakeHead();
  void Expand(PassNode& from, const std::vector<Location>& goals, int priorityDir);
  int StepCost(const PassNode& from, int direction, int weight, int priorityDir) const;
  void Queue(PassNode& node);
  static int Distance(int xi, int yi, const std::vector<Location>& goals);
  static Path PathTo(const PassNode& goal);

  const Grid* graph_ = nullptr;
  // Sorted by Hcost from the head; it grows as needed, so a wide front loses no node.
  std::deque<PassNode*> routeQueue_;
  Array<Array<PassNode>> route_;  // [y][x], kept between searches
};

}  // namespace fw
