/*
 * Finds a path by repeatedly taking the most promising node off openList_ and opening its
 * untouched neighbours, until the goal is the node chosen or the list runs dry. The search writes
 * its state into the graph's own nodes, so modifyList_ records the nodes it marks and
 * ResetAllModifiedNodes must restore them before another search. A found path is read back through
 * the parent links. With visualisation on, the nodes chosen on the way go to a history guarded by
 * historyLock_.
 */
#include "framework/entities/ai/astar.h"

#include <algorithm>
#include <cstdlib>

#include "framework/base/jsystem.h"
#include "framework/base/jthread.h"

namespace ecs::ai {

constexpr int kDefaultHeuristicCoefficient = 20;
constexpr int64_t kPacingSleepMillis = 1;

int Astar::HeuristicCoefficient = kDefaultHeuristicCoefficient;
NodeList Astar::openList_;
NodeList Astar::modifyList_;
std::shared_ptr<NodeList> Astar::path_ = std::make_shared<NodeList>();
bool Astar::visualize_ = false;
int64_t Astar::waitMillis_ = 0;
std::mutex Astar::historyLock_;
NodeList Astar::historyList_;
// Starts as a list of its own; BuildPath makes it share the list of path_.
std::shared_ptr<NodeList> Astar::lastPath_ = std::make_shared<NodeList>();
int64_t Astar::oldTimeMillis_ = 0;

int Astar::Heuristic(const Node& node, const Node& goal) {
  // From (1,2) to (4,6) that is 3 + 4 = 7 cells, or 140 at the default weight of 20.
  return (std::abs(goal.xi_ - node.xi_) + std::abs(goal.yi_ - node.yi_)) * HeuristicCoefficient;
}

void Astar::set_historyList(NodeList list) {
  // The mutex is not recursive, so a caller that already holds historyLock must not call this.
  const std::lock_guard lock(historyLock_);
  historyList_ = std::move(list);
}

NodeList* Astar::FindPath(NodeGraph& graph, int startXi, int startYi, int goalXi, int goalYi,
                          bool /*abort*/) {
  const bool outside = startXi < 0 || startYi < 0 || goalXi < 0 || goalYi < 0 ||
                       startXi >= graph.width() || goalXi >= graph.width() ||
                       startYi >= graph.height() || goalYi >= graph.height();
  if (outside) return nullptr;
  return FindPath(graph, &graph.GetNode(startXi, startYi), &graph.GetNode(goalXi, goalYi), false);
}

NodeList* Astar::FindPath(NodeGraph& graph, const Node* startNode, const Node* goalNode,
                          bool /*abort*/) {
  if (startNode == nullptr || goalNode == nullptr) return nullptr;
  // Looked up again by cell, so the search marks nodes of this graph whatever graph the arguments
  // came from.
  Node& start = graph.GetNode(startNode->xi_, startNode->yi_);
  Node& goal = graph.GetNode(goalNode->xi_, goalNode->yi_);
  if (&start == &goal) {
    path_->assign({&start, &goal});
    return path_.get();
  }

  // A search that ended by an error left its nodes marked.
  if (!modifyList_.empty()) ResetAllModifiedNodes();
  openList_.clear();
  if (visualize_) {
    set_historyList({});
    lastPath_->clear();
  }
  // Nothing is marked yet, so this exit needs no reset.
  if (graph.GetNeighbors(start).empty() || graph.GetNeighbors(goal).empty()) return nullptr;

  start.parent_ = nullptr;
  start.h_ = Heuristic(start, goal);
  start.state_ = Node::State::Open;
  openList_.push_back(&start);
  modifyList_.push_back(&start);

  Node* current = &start;
  while (true) {
    if (openList_.empty()) break;
    if (visualize_ && waitMillis_ > 0) PaceVisualisedStep();
    // The current node is on the list at this point: it is either the start or the one that
    // ChooseNext picked without removing it.
    openList_.erase(std::find(openList_.begin(), openList_.end(), current));
    OpenNeighbours(graph, *current, goal);
    Node* next = ChooseNext();
    if (next == nullptr) break;
    if (next->xi_ == goal.xi_ && next->yi_ == goal.yi_) return BuildPath(goal);
    if (visualize_) {
      const std::lock_guard lock(historyLock_);
      historyList_.push_back(next);
    }
    current = next;
  }
  ResetAllModifiedNodes();
  return nullptr;
}

void Astar::PaceVisualisedStep() {
  int64_t now = fw::JSystem::CurrentTimeMillis();
  while (now - oldTimeMillis_ < waitMillis_) {
    fw::JThread::Sleep(kPacingSleepMillis);
    now = fw::JSystem::CurrentTimeMillis();
  }
  oldTimeMillis_ = now;
}

void Astar::OpenNeighbours(NodeGraph& graph, Node& current, const Node& goal) {
  for (Node* neighbour : graph.GetNeighbors(current)) {
    // An expanded node keeps the state Open, so it is not opened again.
    if (neighbour->state_ != Node::State::None) continue;
    neighbour->state_ = Node::State::Open;
    neighbour->g_ = current.g_ + neighbour->movementCost_;
    neighbour->h_ = Heuristic(*neighbour, goal);
    neighbour->parent_ = &current;
    openList_.push_back(neighbour);
    modifyList_.push_back(neighbour);
  }
}

// The smallest estimate wins; on a tie the smaller cost so far, then the earlier entry.
Node* Astar::ChooseNext() {
  Node* chosen = nullptr;
  for (Node* node : openList_) {
    if (chosen == nullptr) {
      chosen = node;
      continue;
    }
    const int f = node->g_ + node->h_;
    const int chosenF = chosen->g_ + chosen->h_;
    // With g_ 10 and h_ 40 against g_ 30 and h_ 20 both total 50, and the first wins.
    if (f < chosenF || (f == chosenF && node->g_ < chosen->g_)) chosen = node;
  }
  return chosen;
}

NodeList* Astar::BuildPath(Node& goal) {
  path_->clear();
  for (Node* node = &goal; node != nullptr; node = node->parent_) path_->push_back(node);
  std::reverse(path_->begin(), path_->end());
  // The reset clears parent_, so the walk above has to come first.
  ResetAllModifiedNodes();
  lastPath_ = path_;
  return path_.get();
}

void Astar::ForgetNodesOf(const NodeGraph& graph) {
  const auto ownedByGraph = [&graph](const Node* node) { return graph.Owns(node); };
  std::erase_if(openList_, ownedByGraph);
  std::erase_if(modifyList_, ownedByGraph);
  std::erase_if(*path_, ownedByGraph);
  std::erase_if(*lastPath_, ownedByGraph);
  const std::lock_guard lock(historyLock_);
  std::erase_if(historyList_, ownedByGraph);
}

void Astar::ResetAllModifiedNodes() {
  for (Node* node : modifyList_) node->Init();
  modifyList_.clear();
}

}  // namespace ecs::ai
