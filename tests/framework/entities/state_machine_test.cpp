/*
 * Follows a state machine through a journal that serves as the owner of its states. On each update
 * the current state may answer a successor, and the journal shows in which order the hooks then
 * run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/entities/ai/state_machine.h"

namespace ecs::ai {
namespace {

using Journal = std::vector<std::string>;

// Answers `next` from each update (itself when told to), and notes its steps for the owner.
class NamedState : public IState<Journal*> {
 public:
  explicit NamedState(std::string name) : name_(std::move(name)) {}

  void Enter(Journal* owner) override { owner->push_back("enter " + name_); }
  std::shared_ptr<IState<Journal*>> Update(Journal* owner) override {
    owner->push_back("update " + name_);
    return next;
  }
  void Exit(Journal* owner) override { owner->push_back("exit " + name_); }

  // Null keeps the machine where it is, without Exit or Enter. Any other answer counts as a
  // change, even when it names the current state.
  std::shared_ptr<IState<Journal*>> next;

 private:
  std::string name_;
};

TEST(StateMachineTest, ChangesExitTheOldStateThenEnterTheNew) {
  auto a = std::make_shared<NamedState>("A");
  auto b = std::make_shared<NamedState>("B");
  Journal journal;
  StackStateMachine<Journal*> machine(a);
  machine.Update(&journal);
  // The state given to the constructor is not entered, so its first note is an update.
  EXPECT_EQ(journal, (Journal{"update A"}));
  a->next = b;
  b->next = b;
  machine.Update(&journal);
  // B answers itself, so it is left and entered again.
  machine.Update(&journal);
  EXPECT_EQ(machine.state(), b);
  EXPECT_EQ(journal, (Journal{"update A", "update A", "exit A", "enter B", "update B", "exit B",
                              "enter B"}));
  b->next = nullptr;  // Breaks the state's cycle with itself.
}

TEST(StateMachineTest, AMachineWithoutAStateWaitsAndTheStackOnlyHolds) {
  StackStateMachine<Journal*> machine;
  Journal journal;
  // Without a current state an update does nothing, whereas popping an empty stack throws.
  machine.Update(&journal);
  EXPECT_TRUE(journal.empty());
  EXPECT_THROW(machine.Pop(), fw::IndexOutOfRangeException);
  auto a = std::make_shared<NamedState>("A");
  auto b = std::make_shared<NamedState>("B");
  machine.Push(a);
  machine.Push(b);
  EXPECT_EQ(machine.Pop(), b);
  EXPECT_EQ(machine.Pop(), b);
  // After two pushes and two pops there is still no current state.
  EXPECT_EQ(machine.state(), nullptr);
}

TEST(StateMachineTest, StateNames) {
  EXPECT_EQ(StateExtension::ToName(State::Explore),
            StateExtension::ToName(State::MoveToDispatchArea));
  EXPECT_EQ(StateExtension::ToName(State::Explore).Utf8(), "街の外に派遣中");
  EXPECT_EQ(StateExtension::ToName(State::LostHome).Utf8(), "家を失くした");
  // A value outside the named states throws instead of answering an empty text.
  EXPECT_THROW(StateExtension::ToName(static_cast<State>(13)), fw::IndexOutOfRangeException);
}

}  // namespace
}  // namespace ecs::ai
