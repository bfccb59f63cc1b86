#pragma once

#include "game/customers/jump_obj.h"
#include "game/screens/runtime/sub_form_ex.h"

namespace game {

namespace ui {
class Widget;
}

class Tenant;

// Celebrates a shop's new level, which it already has, and leads on to its bonus points.
class SubFormLevelUpSub : public SubFormEx {
 public:
  explicit SubFormLevelUpSub(Tenant& tenant);
  explicit SubFormLevelUpSub(LayoutOnly) {}

 private:
  // Values of tempAnime_cnt.
  static constexpr int TEXTJUMP = 25;     // the increases have hopped
  static constexpr int WAIT_2 = 32;       // the band goes, and the figures begin to count up
  static constexpr int SHOWLEVELUP = 62;  // they have arrived, and the button shows
  static constexpr int END = 70;

  struct Rise {
    int before = 0;
    int after = 0;
  };

  ui::Layout Describe() override;
  ui::Widget RiseRow(Rise rise, int lookIndex);
  ui::Widget FrontBand();
  void OnUpdated() override;
  bool OnClick(Key::ID /*key*/) override { return false; }
  bool OnTouch(Key::ID key) override;

  TenantData* t_data = nullptr;
  String tenanatName_;
  String ribbonText_;
  int imgId_ = -1;
  Rise income_;
  Rise topic_;
  int tempAnime_cnt = 0;
  JumpObj tempAnime_jumpObj{0, 60000, TEXTJUMP / 2, 0};
};

}  // namespace game
