#pragma once

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

// The verdict on the preparations for a season's sales battle. Making the screen decides it.
class SubFormSaleBattleResultSub : public SubFormEx {
 public:
  SubFormSaleBattleResultSub();
  explicit SubFormSaleBattleResultSub(LayoutOnly) {}

 private:
  ui::Layout Describe() override;
  void OnUpdate() override { CountFrame(frame_); }
  bool OnTouch(Key::ID key) override;
  void OnFinish() override;

  void OnDrawResult(Graphics& g, int x, int y) const;
  void OnDrawSaleGauge(Graphics& g, int x, int y) const;

  String title;
  bool isFail = false;
};

}  // namespace game
