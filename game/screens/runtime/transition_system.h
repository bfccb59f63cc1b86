#pragma once

// A wipe in one colour that hides a change of screen. The wipe is a form of its own; the class is a
// system of the entity framework in name only, and nothing makes one.

#include <functional>

#include "framework/entities/core/base_system.h"
#include "game/screens/runtime/my_form_base.h"

namespace game {

class TransitionSystem : public ecs::BaseSystem {
 public:
  enum Style : int {
    TRANSITION_CURTAIN = 1,
    TRANSITION_FALL,
    TRANSITION_DIAGONAL,
    TRANSITION_CIRCLE,
    TRANSITION_DIAGONAL_R,
  };

  using DelegateFunction = std::function<void()>;

  class TransitionForm;

  // Starts a wipe above the current form. `func` runs when the screen is covered. With
  // changeScene, it is expected to replace the forms, and the wipe ends above the new ones.
  static void MakeTransition(Style type, DelegateFunction func, bool changeScene, int baseColor);
  // The form that takes the presses: the top one, or the one that a wipe is uncovering, which
  // already shows its buttons through the wipe.
  static FormPtr PressedForm();

  TransitionSystem() = default;

  bool NeedsDraw() const { return enabled(); }
  void Draw(Graphics&) {}
  void Draw(Graphics&, int, int) {}
};

class TransitionSystem::TransitionForm : public MyFormBase {
 public:
  TransitionForm(Style type, DelegateFunction func, bool changeScene, int baseColor);

  bool Update() override;
  void Draw(Graphics& g) override;
  String ToString() const override { return "TransitionForm:"; }
  // In the second half, the next screen shows through.
  bool IsUncovering() const { return uncovering_; }
  // The updates still to come, counting the one that ends the wipe.
  int UpdatesLeft() const;
  // Once uncovering, the screen beneath takes the presses, and a press on it outlasts the wipe.
  bool ForgetsInputAsItFinishes() const override { return !uncovering_; }

 private:
  void ExeFunction();

  Style type_;
  DelegateFunction func_;
  bool changeScene_;
  int baseColor_;
  int maxFrame_;
  int frame_ = 0;
  bool uncovering_ = false;
};

}  // namespace game
