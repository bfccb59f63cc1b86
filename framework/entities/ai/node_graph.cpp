/*
 * Builds the grid and keeps, for each cell, a list of the neighbours that can be entered from it.
 * Connections are one-way: ConnectNeighbors changes just the list of the node it is given, so a
 * change to one cell calls for refreshing the block around it. The lists and the search hold plain
 * pointers into nodes_, so the rows must not be resized while those are in use.
 */
#include "framework/entities/ai/node_graph.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "framework/base/errors.h"
#include "framework/entities/ai/astar.h"
#include "framework/entities/math/direction.h"

namespace ecs::ai {

using math::Direction;

// A fresh neighbour list follows this order, which can also settle ties when Astar chooses between
// equal nodes.
const std::array<NodeGraph::Connection, 4> NodeGraph::CONNECT_DIRECTIONS = {{
    {0, -1, Direction::UP},
    {-1, 0, Direction::LEFT},
    {1, 0, Direction::RIGHT},
    {0, 1, Direction::DOWN},
}};

NodeGraph::NodeGraph(int width, int height)
    : width_(width),
      height_(height),
      nodes_(std::max(height, 0), std::vector<Node>(std::max(width, 0))),
      neighbors_(std::max(height, 0), std::vector<NodeList>(std::max(width, 0))) {
  for (int yi = 0; yi < height_; ++yi) {
    for (int xi = 0; xi < width_; ++xi) nodes_[yi][xi].SetCellLocation(xi, yi);
  }
}

// The body runs before nodes_ is destroyed, which Owns depends on.
NodeGraph::~NodeGraph() { Astar::ForgetNodesOf(*this); }

bool NodeGraph::Owns(const Node* node) const {
  // std::less orders pointers into different arrays, where a plain < promises nothing.
  const std::less<const Node*> before;
  for (const std::vector<Node>& row : nodes_) {
    if (row.empty()) continue;
    const bool inRow = !before(node, &row.front()) && !before(&row.back(), node);
    if (inRow) return true;
  }
  return false;
}

void NodeGraph::Init() {
  // Both steps call virtual methods of the concrete graph, so the base constructor cannot do this.
  ConnectAllNodes();
  UpdateAllNodesCost();
}

void NodeGraph::ConnectAllNodes() {
  for (auto& row : nodes_) {
    for (Node& node : row) ConnectNeighbors(node);
  }
}

void NodeGraph::UpdateAllNodesCost() {
  for (int yi = 0; yi < height_; ++yi) {
    for (int xi = 0; xi < width_; ++xi) UpdateNodeCost(xi, yi, false);
  }
}

bool NodeGraph::IsInside(int xi, int yi) const {
  return xi >= 0 && yi >= 0 && xi < width_ && yi < height_;
}

void NodeGraph::ConnectNeighbors(Node& node) {
  if (!CanConnectNode(node, kOwnNode)) return;
  NodeList& list = GetNeighbors(node);
  for (const Connection& connection : CONNECT_DIRECTIONS) {
    const int xi = node.xi_ + connection.dx;
    const int yi = node.yi_ + connection.dy;
    if (!IsInside(xi, yi)) continue;
    Node* neighbour = &nodes_[yi][xi];
    // The lookup keeps a repeated call from listing a neighbour twice.
    const auto listed = std::find(list.begin(), list.end(), neighbour);
    if (CanConnectNode(*neighbour, connection.dir)) {
      if (listed == list.end()) list.push_back(neighbour);
    } else if (listed != list.end()) {
      list.erase(listed);
    }
  }
}

void NodeGraph::UpdateNeighborsConnection(const Node& node) {
  constexpr int kBlock = 3;
  // For node (5,5) this covers columns 4 to 6 and rows 4 to 6; at an edge the cells outside are
  // skipped.
  UpdateNeighborsConnection(node.xi_ - 1, node.yi_ - 1, kBlock, kBlock);
}

void NodeGraph::UpdateNeighborsConnection(int xi, int yi, int w, int h) {
  for (int row = yi; row < yi + h; ++row) {
    for (int column = xi; column < xi + w; ++column) {
      if (IsInside(column, row)) ConnectNeighbors(nodes_[row][column]);
    }
  }
}

Node& NodeGraph::GetNode(int xi, int yi) {
  fw::CheckIndex(yi, nodes_.size());
  fw::CheckIndex(xi, nodes_[yi].size());
  return nodes_[yi][xi];
}

NodeList& NodeGraph::GetNeighbors(const Node& node) {
  fw::CheckIndex(node.yi_, neighbors_.size());
  fw::CheckIndex(node.xi_, neighbors_[node.yi_].size());
  return neighbors_[node.yi_][node.xi_];
}

}  // namespace ecs::ai
