#pragma once

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

class VipData;

// Celebrates a VIP won over, who counts as a found customer from the moment it is made.
class SubFormVipSuccessSub : public SubFormEx {
 public:
  explicit SubFormVipSuccessSub(const VipData& vip);
  explicit SubFormVipSuccessSub(LayoutOnly) {}

 private:
  ui::Layout Describe() override;
  bool OnTouch(Key::ID key) override;
  void OnFinish() override;

  void OnDrawTenant(Graphics& g, int x, int y) const;

  const VipData* vip_ = nullptr;
  int imgId_ = 0;
};

}  // namespace game
