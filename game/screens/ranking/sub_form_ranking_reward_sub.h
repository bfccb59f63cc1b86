#pragma once

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

// What the half-year ranking pays at the store's step, and the special ranking's present goal.
class SubFormRankingRewardSub : public SubFormEx {
 public:
  SubFormRankingRewardSub();
  explicit SubFormRankingRewardSub(LayoutOnly) {}

 private:
  ui::Layout Describe() override;
  bool OnTouch(Key::ID) override { return false; }

  void InitSpecialRanking();

  String reward1_;
  String reward2_;
  String reward3_;
  int tenantImgId_ = 0;
  bool showNoNewTenant_ = false;
  String specialCondition_;
  String specialReward_;
  bool showSpecialTenant_ = false;
  int specialTenantImgId_ = 0;
};

}  // namespace game
