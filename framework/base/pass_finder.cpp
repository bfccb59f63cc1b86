/*
 * Runs a best-first search over a weighted grid and walks back from the best goal to give the
 * path. The simpler overloads turn their goal into a list of cells and end in the list overload,
 * which resets the node table, queues the start and expands heads until the open list is empty.
 * That list holds pointers into the node table, so the table must be sized before anything is
 * queued and stay put until the path is built.
 */
#include "framework/base/pass_finder.h"

#include <algorithm>
#include <cstdlib>

namespace fw {
namespace {

// Expand multiplies these by ONE_STEP_COST, so 1 here adds 10 to Cost, where entering a cell of
// weight 1 adds 100.
constexpr int kTurnCost = 1;
constexpr int kPerpendicularStartCost = 1;
constexpr int kOppositeStartCost = 2;

std::vector<Location> CellsOf(const Rect& goal) {
  std::vector<Location> cells;
  for (int yi = goal.Y; yi < goal.Y + goal.Height; ++yi) {
    for (int xi = goal.X; xi < goal.X + goal.Width; ++xi) cells.emplace_back(xi, yi, 0);
  }
  return cells;
}

}  // namespace

std::optional<PassFinder::Path> PassFinder::Search(int xi1, int yi1, int xi2, int yi2,
                                                   int priorityDir) {
  return Search(Location(xi1, yi1, 0), std::vector<Location>{Location(xi2, yi2, 0)}, priorityDir);
}

std::optional<PassFinder::Path> PassFinder::Search(const Location& start, const Location& goal,
                                                   int priorityDir) {
  return Search(start.Xi, start.Yi, goal.Xi, goal.Yi, priorityDir);
}

std::optional<PassFinder::Path> PassFinder::Search(int xi, int yi, const Rect& goal,
                                                   int priorityDir) {
  return Search(Location(xi, yi, 0), CellsOf(goal), priorityDir);
}

std::optional<PassFinder::Path> PassFinder::Search(const Location& start, const Rect& goal,
                                                   int priorityDir) {
  return Search(start, CellsOf(goal), priorityDir);
}

std::optional<PassFinder::Path> PassFinder::Search(const Location& start,
                                                   const std::vector<Location>& goals,
                                                   int priorityDir) {
  if (!graph_) throw Exception("グラフが設定されていません");
  // Distance over no goals would give UNREACHED, and scaling that in Expand would overflow.
  if (goals.empty()) return std::nullopt;
  const Grid& graph = *graph_;
  PrepareNodes(graph.Length(), graph[0].Length());
  for (const Location& goal : goals) route_[goal.Yi][goal.Xi].Flag |= PassNode::FLAG_GOAL;

  PassNode& first = route_[start.Yi][start.Xi];
  first.Cost = 0;
  // No way back to the start can have an Hcost this low, so its From stays null; StepCost and
  // PathTo know the start by that.
  first.Hcost = 0;
  routeQueue_.clear();
  routeQueue_.push_back(&first);
  first.Flag |= PassNode::FLAG_QUEUE;

  const PassNode* best = nullptr;
  while (!routeQueue_.empty()) {
    PassNode& node = *TakeHead();
    if (node.IsGoal()) {
      // Nothing behind a goal can be cheaper than it.
      if (!best || node.Cost < best->Cost) best = &node;
      continue;
    }
    // A goal reached by a step has an Hcost equal to its Cost, so nodes at or above it are dropped
    // unexpanded while lower ones may still lead to a cheaper goal.
    if (best && best->Hcost <= node.Hcost) continue;
    Expand(node, goals, priorityDir);
  }
  if (!best) return std::nullopt;
  return PathTo(*best);
}

void PassFinder::PrepareNodes(int height, int width) {
  // The row count is tested first because route_[0] needs a row to exist.
  const bool tooSmall = route_.Length() < height || route_[0].Length() < width;
  if (tooSmall) {
    route_ = Array<Array<PassNode>>(height);
    for (int yi = 0; yi < height; ++yi) {
      route_[yi] = Array<PassNode>(width);
      for (int xi = 0; xi < width; ++xi) route_[yi][xi] = PassNode(xi, yi);
    }
  }
  for (int yi = 0; yi < height; ++yi) {
    for (int xi = 0; xi < width; ++xi) {
      PassNode& node = route_[yi][xi];
      node.From = nullptr;
      node.Cost = PassNode::UNREACHED;
      node.Hcost = PassNode::UNREACHED;
      node.Flag = 0;
      node.Dist = 0;
    }
  }
}

PassNode* PassFinder::TakeHead() {
  PassNode* head = routeQueue_.front();
  routeQueue_.pop_front();
  // With FLAG_QUEUE left set, Queue would look for a reopened node in a list that no longer holds
  // it.
  head->Flag = static_cast<int8_t>((head->Flag | PassNode::FLAG_FIX) & ~PassNode::FLAG_QUEUE);
  return head;
}

void PassFinder::Expand(PassNode& from, const std::vector<Location>& goals, int priorityDir) {
  const Grid& graph = *graph_;
  const int height = graph.Length();
  const int width = graph[0].Length();
  for (int direction = 0; direction < Dir::END; ++direction) {
    const int xi = from.Xi + Dir::CELL_OFFSET[direction][0];
    const int yi = from.Yi + Dir::CELL_OFFSET[direction][1];
    if (xi < 0 || yi < 0 || xi >= width || yi >= height) continue;
    const int weight = graph[yi][xi];
    if (weight < 0) continue;

    const int cost = from.Cost + ONE_STEP_COST * StepCost(from, direction, weight, priorityDir);
    // With weight 2, a turn and three cells left, the step adds 10 * 21 = 210 to the cost, and
    // hcost lies 30 above that.
    const int hcost = cost + ONE_STEP_COST * Distance(xi, yi, goals);
    PassNode& next = route_[yi][xi];
    // An equal value passes, so among ties the route found last is kept.
    if (hcost > next.Hcost) continue;
    next.From = &from;
    next.Cost = cost;
    next.Hcost = hcost;
    next.Dist = static_cast<int16_t>(from.Dist + 1);
    Queue(next);
  }
}

int PassFinder::StepCost(const PassNode& from, int direction, int weight, int priorityDir) const {
  int step = ONE_STEP_COST * weight;
  const int dx = Dir::CELL_OFFSET[direction][0];
  const int dy = Dir::CELL_OFFSET[direction][1];
  if (from.From) {
    const bool straight = from.Xi - from.From->Xi == dx && from.Yi - from.From->Yi == dy;
    if (!straight) step += kTurnCost;
  } else if (priorityDir != NO_PRIORITY && direction != priorityDir) {
    // Relies on Dir giving opposite directions the same parity.
    const bool opposite = direction % 2 == priorityDir % 2;
    step += opposite ? kOppositeStartCost : kPerpendicularStartCost;
  }
  return step;
}

// A node already waiting moves ahead of every node of its Hcost or more; a new one goes behind
// every node of its Hcost or less.
void PassFinder::Queue(PassNode& node) {
  const auto lower = [&node](const PassNode* other) { return other->Hcost < node.Hcost; };
  if (node.IsQueue()) {
    const auto target = std::find_if_not(routeQueue_.begin(), routeQueue_.end(), lower);
    // The node's Hcost has not risen, so its old place is at or after target. If 130, 150, 170 has
    // its last node lowered to 150, that node moves to second place and the other 150 slides back.
    const auto current = std::find(target, routeQueue_.end(), &node);
    std::rotate(target, current, current + 1);
    return;
  }
  const auto notHigher = [&node](const PassNode* other) { return other->Hcost <= node.Hcost; };
  // Searching from the tail keeps equal nodes in order of arrival; if none is as low, base() is
  // the front.
  const auto behind = std::find_if(routeQueue_.rbegin(), routeQueue_.rend(), notHigher).base();
  routeQueue_.insert(behind, &node);
  node.Flag |= PassNode::FLAG_QUEUE;
}

int PassFinder::Distance(int xi, int yi, const std::vector<Location>& goals) {
  int nearest = PassNode::UNREACHED;
  for (const Location& goal : goals) {
    nearest = std::min(nearest, std::abs(xi - goal.Xi) + std::abs(yi - goal.Yi));
  }
  return nearest;
}

PassFinder::Path PassFinder::PathTo(const PassNode& goal) {
  std::vector<Location> cells;
  // The links run from goal to start, hence the reversal below. A start that is itself a goal
  // gives a path of one cell.
  for (const PassNode* node = &goal; node; node = node->From) {
    cells.emplace_back(node->Xi, node->Yi, 0);
  }
  std::reverse(cells.begin(), cells.end());
  return Path(cells.begin(), cells.end());
}

}  // namespace fw
