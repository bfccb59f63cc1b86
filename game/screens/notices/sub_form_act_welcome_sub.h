#pragma once

#include "game/core/screen_bridge.h"
#include "game/screens/runtime/sub_form_ex.h"

namespace game {

// A new customer or clerk candidate walks in, waits for a tap and walks out. A customer counts as
// found from the moment that the notice is made, and is pointed out in the customer list after it.
class SubFormActWelcomeSub : public SubFormEx {
 public:
  SubFormActWelcomeSub(Screens::WelcomeType type, int unlockId);
  explicit SubFormActWelcomeSub(LayoutOnly) {}

 private:
  ui::Layout Describe() override;
  bool OnTouch(Key::ID key) override;
  void OnTimeLineEvent(int eventId) override;
  void OnFinish() override;

  bool showClerk_ = false;
  int unlockId_ = 0;
  int imgId_ = -1;
  String unlockName_ = "0";
  String explain_ = "0";
};

}  // namespace game
