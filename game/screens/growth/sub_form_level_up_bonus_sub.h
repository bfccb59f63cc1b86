#pragma once

#include <array>

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

namespace ui {
class Widget;
}

// After a level-up: spends a shop's bonus points on quality or stock. Points that are left over
// are kept for the next time.
class SubFormLevelUpBonusSub : public SubFormEx {
 public:
  explicit SubFormLevelUpBonusSub(TenantData& tData);
  explicit SubFormLevelUpBonusSub(LayoutOnly) {}

 private:
  enum RowIndex : int { kQuality, kStock };

  struct Row {
    Key::ID minusKey = Key::MAX;
    Key::ID plusKey = Key::MAX;
    int base = 0;
    int added = 0;
  };

  ui::Layout Describe() override;
  ui::Widget RowPanel(RowIndex index);
  bool OnClick(Key::ID /*key*/) override { return false; }
  bool OnTouch(Key::ID key) override;

  void AddPoint(Row& row);
  void TakePointBack(Row& row);
  void Decide();
  void Commit();

  TenantData* t_data = nullptr;
  String tenanatName_;
  int pointsLeft_ = 0;
  std::array<Row, 2> rows_ = {{{Key::_1, Key::_2}, {Key::_3, Key::_4}}};
};

}  // namespace game
