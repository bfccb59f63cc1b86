// A* search over a node graph with four-way moves. All of its state is static: one search runs
// at a time, on one thread. A node's cost and parent are fixed when the search first reaches it.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

#include "framework/entities/ai/node_graph.h"

namespace ecs::ai {

class Astar {
 public:
  // The weight of the Manhattan distance in the estimate to the goal.
  static int HeuristicCoefficient;

  // Null for a cell outside the grid.
  static NodeList* FindPath(NodeGraph& graph, int startXi, int startYi, int goalXi, int goalYi,
                            bool abort);
  // The list from start to goal, both included, or null when the goal cannot be reached. It is
  // the list that every search reuses: a caller that keeps a path copies it. `abort` is unused.
  static NodeList* FindPath(NodeGraph& graph, const Node* start, const Node* goal, bool abort);
  static void ResetAllModifiedNodes();
  // Drops every node of a graph that is going away from the search's lists, so that neither a
  // later search nor the debug overlay reaches into it.
  static void ForgetNodesOf(const NodeGraph& graph);

  static int Heuristic(const Node& node, const Node& goal);

  // Visualisation: the nodes chosen for expansion are recorded, paced by waitMillis.
  static bool visualize() { return visualize_; }
  static void set_visualize(bool visualize) { visualize_ = visualize; }
  static int64_t waitMillis() { return waitMillis_; }
  static void set_waitMillis(int64_t millis) { waitMillis_ = millis; }
  // Readers of the history hold this lock while a search may run.
  static std::mutex& historyLock() { return historyLock_; }
  static NodeList& historyList() { return historyList_; }
  static void set_historyList(NodeList list);
  // The result of the last search that reached its goal: the same list that FindPath returns.
  static const std::shared_ptr<NodeList>& lastPath() { return lastPath_; }
  static void set_lastPath(std::shared_ptr<NodeList> path) { lastPath_ = std::move(path); }

 private:
  static void PaceVisualisedStep();
  static void OpenNeighbours(NodeGraph& graph, Node& current, const Node& goal);
  static Node* ChooseNext();
  static NodeList* BuildPath(Node& goal);

  static NodeList openList_;
  static NodeList modifyList_;
  static std::shared_ptr<NodeList> path_;
  static bool visualize_;
  static int64_t waitMillis_;
  static std::mutex historyLock_;
  static NodeList historyList_;
  static std::shared_ptr<NodeList> lastPath_;
  static int64_t oldTimeMillis_;
};

}  // namespace ecs::ai
