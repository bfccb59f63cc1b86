#pragma once

#include <vector>

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

// Six buttons from one category of the menu table. The game itself opens its three icon menus
// instead.
class SubFormSubMenuSub : public SubFormEx {
 public:
  static constexpr Key::ID KEY_INFO = Key::_1;
  static constexpr Key::ID KEY_SETTING = Key::_2;
  static constexpr int LIST_MAX = 6;

  explicit SubFormSubMenuSub(Key::ID key);
  explicit SubFormSubMenuSub(LayoutOnly) : cells_(LIST_MAX) {}

 private:
  struct Cell {
    int imgId = -1;
    String title = "0";
  };

  ui::Layout Describe() override;
  bool OnClick(Key::ID key) override;
  bool OnTouch(Key::ID /*key*/) override { return false; }
  bool OnSelectedScrollList(int id) override;

  void OpenInformation(int cell);

  int nowCategory_ = 0;
  std::vector<Cell> cells_;
};

}  // namespace game
