#pragma once

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

// A VIP who was not won over walks off to the rival's store in the rain.
class SubFormVipFailureSub : public SubFormEx {
 public:
  explicit SubFormVipFailureSub(int charaId);
  explicit SubFormVipFailureSub(LayoutOnly) {}

 private:
  ui::Layout Describe() override;
  bool OnTouch(Key::ID key) override;
  void OnFinish() override;

  int imgId_ = 0;
  int season_ = 0;
  int rivalFrame_ = 0;
};

}  // namespace game
