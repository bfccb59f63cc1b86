#pragma once

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

class VipData;

// Tells which VIP is visiting, what would win them over and how near the store has come.
class SubFormVipChallengeSub : public SubFormEx {
 public:
  explicit SubFormVipChallengeSub(int vipId);
  explicit SubFormVipChallengeSub(LayoutOnly) {}

  static String GetConditionText(const VipData& vip);

 private:
  ui::Layout Describe() override;
  bool OnTouch(Key::ID key) override;

  int imageId_ = 0;
  String likeTenant_ = "0";
  String condition_ = "0";
  String successRate_ = "0";
  float gauge_ = 0;
};

}  // namespace game
