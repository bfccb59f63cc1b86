#pragma once

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

// The rival store sinks into the ground, to a fanfare.
class SubFormRivalEscapeSub : public SubFormEx {
 public:
  SubFormRivalEscapeSub();
  explicit SubFormRivalEscapeSub(LayoutOnly) {}

 private:
  ui::Layout Describe() override;
  void OnUpdated() override { CountFrame(frame_); }
  bool OnClick(Key::ID key) override;
  bool OnTouch(Key::ID) override { return false; }
  void OnFinish() override;

  void OnDrawRivalDepart(Graphics& g, int x, int y) const;

  String explain_;
  int bgFrame_ = 0;   // the season
  int building_ = 0;  // by the rival's difficulty
};

}  // namespace game
