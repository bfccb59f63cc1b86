#pragma once

#include "game/screens/tenants/shop_list_screen.h"

namespace game {

// Every shop of the store, with seven pages of figures. Going back reopens the information menu.
class SubFormFacilityListSub : public ShopListScreen {
 public:
  SubFormFacilityListSub();
  explicit SubFormFacilityListSub(LayoutOnly) {}

 private:
  ui::Layout Describe() override;
  bool OnTouch(Key::ID key) override;
  void OnFinish() override;
};

}  // namespace game
