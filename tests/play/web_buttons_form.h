// The web account's link button and the web ranking button in a window, handed their touches as a
// host screen would: nothing in the game draws them, so the driver opens this to show them.
#pragma once

#include "game/screens/runtime/sub_form_ex.h"

namespace play {

class WebButtonsForm : public game::SubFormEx {
 public:
  static constexpr int kRankingType = 1;

  fw::String ToString() const override { return "WebButtonsForm"; }
  bool OnTouchEvent(fw::TouchEvent& e) override;

 private:
  game::ui::Layout Describe() override;
  void OnUpdate() override;
  void DrawLinkButton(fw::Graphics& g, int x, int y);
  void DrawRankingButton(fw::Graphics& g, int x, int y);

  fw::String title_ = "";
  fw::String linkState_ = "";
  fw::String linkHint_ = "";
  fw::String ranking_ = "";
  fw::String score_ = "";
};

}  // namespace play
