#pragma once

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

// The how-to-play pages, which end with the credits and go round.
class SubFormManualSub : public SubFormEx {
 public:
  SubFormManualSub();
  explicit SubFormManualSub(LayoutOnly) {}

 private:
  ui::Layout Describe() override;
  bool OnClick(Key::ID key) override;
  bool OnTouch(Key::ID /*key*/) override { return false; }
  void UpdatePage() override;

  String explain_;
  bool showCreditImg_ = false;
};

}  // namespace game
