#pragma once

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

// Celebrates a shop model that has become buildable, or more copies of one, and grants them when it
// closes.
class SubFormActGetSub : public SubFormEx {
 public:
  SubFormActGetSub(int tenantId, int addNum);
  // One copy, introduced by the named customer.
  SubFormActGetSub(int tenantId, const String& cName);
  explicit SubFormActGetSub(LayoutOnly) {}

 private:
  ui::Layout Describe() override;
  bool OnTouch(Key::ID key) override;
  void OnFinish() override;

  int tenantId_ = 0;
  int addNum_ = 1;
  String explain_ = "0";
};

}  // namespace game
