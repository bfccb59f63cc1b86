// The search record of one grid cell of a node graph: where it is, what entering it costs, and the
// scratch of the one search that may run at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ecs::ai {

class Node {
 public:
  enum class State : uint8_t { None = 0, Open = 1, Closed = 2 };

  // Nodes compare by identity and hash by their cell.
  struct EqualityComparer {
    static constexpr int kRowFactor = 512;
    bool operator()(const Node* a, const Node* b) const { return a == b; }
    size_t operator()(const Node* node) const { return node->xi_ + kRowFactor * node->yi_; }
    static const EqualityComparer instance;
  };

  Node() = default;
  Node(int xi, int yi) : xi_(xi), yi_(yi) {}

  // Clears the scratch; the cell and the cost stay.
  void Init();
  void SetCellLocation(int xi, int yi);
  // g_ and h_ from the chain of parents. The search itself does not use it.
  void CalculateCost(const Node& goal);

  State state_ = State::None;
  int xi_ = 0;
  int yi_ = 0;
  int movementCost_ = 0;
  int g_ = 0;
  int h_ = 0;
  Node* parent_ = nullptr;  // a node of the same graph
};

using NodeList = std::vector<Node*>;

}  // namespace ecs::ai
