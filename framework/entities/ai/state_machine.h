// States for the template game's agents and the machines that run them. A state enters, updates
// and exits for an owner; its update answers the state to change to, or null to stay.
#pragma once

#include <memory>
#include <vector>

#include "framework/base/array.h"
#include "framework/base/errors.h"
#include "framework/base/string.h"

namespace ecs::ai {

template <typename T>
class IState {
 public:
  virtual ~IState() = default;
  virtual void Enter(T owner) = 0;
  virtual std::shared_ptr<IState<T>> Update(T owner) = 0;
  virtual void Exit(T owner) = 0;
};

template <typename T>
class IStateFactory {
 public:
  virtual ~IStateFactory() = default;
  virtual std::shared_ptr<IState<T>> Create(int state) = 0;
};

// Runs its current state for the owner handed to each update, and keeps a stack of states
// beside it.
template <typename T>
class StackStateMachine {
 public:
  using StatePtr = std::shared_ptr<IState<T>>;

  // The first state becomes current without being entered: only an update knows the owner.
  explicit StackStateMachine(StatePtr firstState = nullptr) : state_(std::move(firstState)) {}

  // Asks the current state for its successor and, when there is one, exits the current state and
  // enters the successor. Does nothing while there is no current state.
  void Update(T entity) {
    if (!state_) return;
    StatePtr next = state_->Update(entity);
    if (!next) return;
    state_->Exit(entity);
    state_ = std::move(next);
    state_->Enter(entity);
  }
  void Push(StatePtr state) { stack_.push_back(std::move(state)); }
  // The state pushed last, which stays on the stack.
  StatePtr Pop() const {
    fw::CheckIndex(static_cast<int>(stack_.size()) - 1, stack_.size());
    return stack_.back();
  }
  const StatePtr& state() const { return state_; }

 private:
  StatePtr state_;
  std::vector<StatePtr> stack_;
};

// A machine that keeps its owner and does nothing yet.
template <typename T>
class StateMachine {
 public:
  explicit StateMachine(T owner) : owner_(std::move(owner)) {}

  void Update() {}
  void ChangeState(int) {}
  const T& owner() const { return owner_; }

 private:
  T owner_;
};

// The base of an agent's goals.
class Goal {
 public:
  virtual ~Goal() = default;
};

// X11's headers define None as a macro.
#pragma push_macro("None")
#undef None
enum class State {
  None,
  GatherInTown,
  MoveToDispatchArea,
  Explore,
  MoveToBattle,
  Battle,
  LiftMaterial,
  GoHome,
  GoToBed,
  CraftBed,
  WanderHome,
  UseFurniture,
  LostHome,
};
#pragma pop_macro("None")

struct StateExtension {
  // The display name of each state, by number.
  static const fw::Array<fw::String>& Names();
  // Throws for a number outside the states.
  static fw::String ToName(State source) { return Names()[static_cast<int>(source)]; }
};

}  // namespace ecs::ai
