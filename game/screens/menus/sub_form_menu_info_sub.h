#pragma once

#include "game/screens/menus/icon_menu.h"

namespace game {

// The information menu: the store, its vehicles, facilities, customers, accounts and special
// floors.
class SubFormMenuInfoSub : public IconMenu {
 public:
  explicit SubFormMenuInfoSub(bool noAnim);
  explicit SubFormMenuInfoSub(LayoutOnly) {}

 private:
  ui::Layout Describe() override;
  void OnUpdate() override;
  bool Choose(int index) override;
  void OnFinish() override;

  bool opensFacilityList_ = false;
};

}  // namespace game
