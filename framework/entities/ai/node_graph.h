// A rectangular grid of nodes with a list of neighbours per cell, for four-way path searches. A
// concrete graph decides which cells connect and what entering a cell costs, and calls Init once
// its own data is in place.
#pragma once

#include <array>
#include <vector>

#include "framework/entities/ai/node.h"

namespace ecs::ai {

class NodeGraph {
 public:
  struct Connection {
    int dx = 0;
    int dy = 0;
    int dir = 0;  // the Direction of the move
  };
  // Up, left, right, down; rows grow downwards and there are no diagonal moves.
  static const std::array<Connection, 4> CONNECT_DIRECTIONS;
  // The direction given for the node whose own list is being built.
  static constexpr int kOwnNode = -1;

  NodeGraph(int width, int height);
  // The search's lists hold nodes of the graph; they let go of them here.
  virtual ~NodeGraph();
  NodeGraph(const NodeGraph&) = delete;
  NodeGraph& operator=(const NodeGraph&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }

  void Init();
  void ConnectAllNodes();
  void UpdateAllNodesCost();
  void ConnectNeighbors(Node& node);
  // The node and its eight surrounding cells.
  void UpdateNeighborsConnection(const Node& node);
  void UpdateNeighborsConnection(int xi, int yi, int w, int h);

  Node& GetNode(int xi, int yi);
  NodeList& GetNeighbors(const Node& node);
  std::vector<std::vector<Node>>& GetNodes() { return nodes_; }
  bool Owns(const Node* node) const;

  // Whether `node` takes part in a connection: as the node whose list is built (dir kOwnNode),
  // or as the node that a move in direction dir enters.
  virtual bool CanConnectNode(const Node& node, int dir) = 0;
  virtual void UpdateNodeCost(int xi, int yi, bool updateConnection) = 0;

 protected:
  bool IsInside(int xi, int yi) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::vector<Node>> nodes_;          // [row][column]
  std::vector<std::vector<NodeList>> neighbors_;  // [row][column]
};

}  // namespace ecs::ai
