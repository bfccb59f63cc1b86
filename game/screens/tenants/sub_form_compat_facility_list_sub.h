#pragma once

#include "game/screens/runtime/screen_makers.h"
#include "game/screens/tenants/shop_list_screen.h"

namespace game {

// The built shops of the model that a request asks for, and how many more can be had.
class SubFormCompatFacilityListSub : public ShopListScreen {
 public:
  static constexpr int RESULT_POP = Screens::kShopChosen;  // the screens below close too

  explicit SubFormCompatFacilityListSub(int questId);
  explicit SubFormCompatFacilityListSub(LayoutOnly) {}

 private:
  ui::Layout Describe() override;
  void OnShopChosen() override { result_ = RESULT_POP; }
};

}  // namespace game
