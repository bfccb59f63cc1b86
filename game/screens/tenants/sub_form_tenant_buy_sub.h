#pragma once

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

class ChipModelData;

// Sells the right to build more copies of a model, for hearts. Its result is the number paid for,
// or 0 when the player went back; the opener shows the notice that hands the copies over.
class SubFormTenantBuySub : public SubFormEx {
 public:
  explicit SubFormTenantBuySub(int tenantId);
  explicit SubFormTenantBuySub(LayoutOnly) {}

 private:
  ui::Layout Describe() override;
  void OnUpdate() override;
  bool OnClick(Key::ID key) override;
  bool OnTouch(Key::ID /*key*/) override { return false; }
  bool OnSelectBack() override;

  int TotalHeart() const;
  void Buy();

  int modelId_ = 0;
  int image_id_ = -1;
  int buyableNum_ = 0;
  int totalBuy_ = 1;
  int priceColor_ = 0;
};

}  // namespace game
