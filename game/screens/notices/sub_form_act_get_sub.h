#pragma once

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

// Celebrates a shop model that has become buildable, or more copies of one. As it closes, the store
// hands over the copies that it owes of the model.
class SubFormActGetSub : public SubFormEx {
 public:
  explicit SubFormActGetSub(int tenantId);
  // Introduced by the named customer.
  SubFormActGetSub(int tenantId, const String& cName);
  explicit SubFormActGetSub(LayoutOnly) {}

 private:
  ui::Layout Describe() override;
  bool OnTouch(Key::ID key) override;
  void OnFinish() override;

  int tenantId_ = 0;
  String explain_ = "0";
};

}  // namespace game
