#pragma once

#include "game/screens/menus/icon_menu.h"

namespace game {

// The system menu: save, settings, how to play, high score, quit and the screenshot mode.
class SubFormMenuSelectSub : public IconMenu {
 public:
  explicit SubFormMenuSelectSub(bool noAnim);
  explicit SubFormMenuSelectSub(LayoutOnly) {}

 protected:
  static std::vector<const MenuData*> EnabledRecords();
  ui::Layout DescribeSystemMenu(int columns, int columnPitch, const Opening& opening);

 private:
  ui::Layout Describe() override;
  bool OnClick(Key::ID key) override;
  bool Choose(int index) override;
  void OnFinish() override;

  bool entersCapture_ = false;
};

// The same without quitting and the screenshot mode, for machines that have their own.
class SubFormMenuSelectSwitchSub : public SubFormMenuSelectSub {
 public:
  explicit SubFormMenuSelectSwitchSub(bool noAnim);
  explicit SubFormMenuSelectSwitchSub(LayoutOnly tag) : SubFormMenuSelectSub(tag) {}

 private:
  ui::Layout Describe() override;
};

}  // namespace game
