#pragma once

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

// Celebrates a customer who has just become a regular, or a satisfied one, and shows the award
// that the store has paid for it.
class SubFormRegularUpSub : public SubFormEx {
 public:
  explicit SubFormRegularUpSub(int id);
  explicit SubFormRegularUpSub(LayoutOnly) {}

 private:
  ui::Layout Describe() override;
  bool OnTouch(Key::ID key) override;
  void OnFinish() override;

  int charaId_ = 0;
  int imgId_ = 0;
  String explain_ = "0";
  int hearts_ = 0;
  int dPoints_ = 0;
  int iconFrame_ = 0;
};

}  // namespace game
