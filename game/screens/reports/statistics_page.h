#pragma once

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

namespace ui {
class Widget;
}  // namespace ui

// A page of the store's statistics. The pages form a ring, and each replaces itself by the next.
class StatisticsPage : public SubFormEx {
 public:
  enum Page : int { kInformation, kBalance, kProfitChart, kPageCount };

 protected:
  static constexpr Key::ID kPageBack = Key::_0;
  static constexpr Key::ID kPageForward = Key::_1;

  explicit StatisticsPage(Page page);

  static ui::Widget PageWindow();
  static ui::Widget Arrows();
  // Turns on the page arrows' keys and on left and right.
  bool OnClick(Key::ID key) override;
  bool OnTouch(Key::ID /*key*/) override { return false; }
  void Turn(int step);

 private:
  Page page_;
};

}  // namespace game
