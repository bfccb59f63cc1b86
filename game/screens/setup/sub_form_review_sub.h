#pragma once

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

// Invites the player to review the game, once the store has reached the top rank.
class SubFormReviewSub : public SubFormEx {
 public:
  SubFormReviewSub() = default;
  explicit SubFormReviewSub(LayoutOnly) {}

 private:
  ui::Layout Describe() override;
  bool OnTouch(Key::ID key) override;
};

}  // namespace game
