#pragma once

#include "framework/media/sprite.h"
#include "game/screens/runtime/sub_form_ex.h"

namespace game {

// Celebrates the rank that the store has just reached. After the top one it asks for a review.
class SubFormRankup2Sub : public SubFormEx {
 public:
  SubFormRankup2Sub();
  explicit SubFormRankup2Sub(LayoutOnly) {}

 private:
  ui::Layout Describe() override;
  void OnUpdated() override { CountFrame(frame_); }
  bool OnClick(Key::ID key) override;
  bool OnTouch(Key::ID) override { return false; }
  void OnFinish() override;

  void OnDrawDepartStar(Graphics& g, int x, int y) const;
  void DrawNewStar(Graphics& g, int x, int y, const Sprite& size) const;

  String explain_;
};

}  // namespace game
