#pragma once

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

// The title: a short intro, then a street scene with the start and high-score buttons. It is never
// on the form stack: the title form steps and draws it, and owns the soft keys.
class SubFormOpTitleSub : public SubFormEx {
 public:
  enum TimeLineEventId : int { loop, loop2 };

  static constexpr Key::ID kStart = Key::_0;
  static constexpr Key::ID kHighScore = Key::_1;

  SubFormOpTitleSub() = default;
  explicit SubFormOpTitleSub(LayoutOnly) {}

  // One update: the soft keys and the music, and then the layout.
  void Step();

 private:
  ui::Layout Describe() override;
  bool OnClick(Key::ID /*key*/) override { return false; }
  bool OnTouch(Key::ID key) override;
  void DrawAfter(Graphics& g) override;

  void SkipIntroOnKey();
  void TakeQuitAnswer();
  void OnDrawTitleName(Graphics& g, int x, int y);
};

}  // namespace game
