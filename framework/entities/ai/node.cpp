/*
 * Prepares node records for searches and computes their costs; Init gives a node back its
 * untouched state.
 */
#include "framework/entities/ai/node.h"

#include <cstdlib>

#include "framework/entities/ai/astar.h"

namespace ecs::ai {

const Node::EqualityComparer Node::EqualityComparer::instance;

void Node::Init() {
  g_ = 0;
  h_ = 0;
  parent_ = nullptr;
  // OpenNeighbours passes over nodes in any other state, so a leftover Open would hide this cell
  // from the next search.
  state_ = State::None;
}

void Node::SetCellLocation(int xi, int yi) {
  xi_ = xi;
  yi_ = yi;
}

void Node::CalculateCost(const Node& goal) {
  if (parent_ == nullptr) {
    g_ = movementCost_;
  } else {
    g_ = std::abs(xi_ - parent_->xi_) + std::abs(yi_ - parent_->yi_) + movementCost_;
    for (const Node* ancestor = parent_; ancestor != nullptr; ancestor = ancestor->parent_) {
      g_ += ancestor->g_;
    }
  }
  h_ = Astar::Heuristic(*this, goal);
}

}  // namespace ecs::ai
