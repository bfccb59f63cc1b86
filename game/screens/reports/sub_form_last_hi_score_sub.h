#pragma once

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

// The celebration that ends the main game, with the best score.
class SubFormLastHiScoreSub : public SubFormEx {
 public:
  explicit SubFormLastHiScoreSub(bool showNewRecord);
  explicit SubFormLastHiScoreSub(LayoutOnly) {}

 private:
  ui::Layout Describe() override;
  void OnUpdated() override;
  bool OnTouch(Key::ID key) override;
  void OnFinish() override;

  bool showNewRecord_ = false;
  String totalPoint_ = "0";
  int guideFrame_ = 0;
};

}  // namespace game
