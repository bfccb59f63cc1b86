#pragma once

#include "game/screens/runtime/sub_form_ex.h"
#include "game/store/prize.h"

namespace game {

// A small ceremony for one prize, which the store receives when the window closes.
class SubFormGetRewardSub : public SubFormEx {
 public:
  SubFormGetRewardSub(int rewardType, int rewardValue);
  explicit SubFormGetRewardSub(LayoutOnly) {}

 private:
  ui::Layout Describe() override;
  void OnUpdate() override;
  void OnUpdated() override;
  bool OnTouch(Key::ID key) override;
  void OnFinish() override;

  void SetWorkerId();
  void OnDrawTenant(Graphics& g, int x, int y) const;

  Prize prize_;
  String rewardText_;
  int worker1Id_ = -1;  // images of the event set; -1 is the animation's own
  int worker2Id_ = -1;
  int worker3Id_ = -1;
  int guideFrame_ = 0;
  bool isTouchEnableEx_ = false;  // the window takes taps only once its text is all shown
};

}  // namespace game
