#pragma once

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

// The best year's score, with a button that shares it or, from the title, a word on what it is.
class SubFormHiScoreSub : public SubFormEx {
 public:
  SubFormHiScoreSub(bool showShare, bool showNewRecord);
  // With the share button, and a remark only when there is no score.
  SubFormHiScoreSub();
  explicit SubFormHiScoreSub(LayoutOnly) {}

 private:
  ui::Layout Describe() override;
  void OnUpdated() override;
  bool OnTouch(Key::ID key) override;

  bool showshareButton_ = true;
  bool showNewRecord_ = false;
  bool noScore_ = false;
  String totalPoint_ = "0";
  String explain_;
};

}  // namespace game
