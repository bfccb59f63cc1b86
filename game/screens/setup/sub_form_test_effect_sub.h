#pragma once

#include <vector>

#include "game/screens/runtime/sub_form_ex.h"
#include "game/screens/setup/dot_ring.h"

namespace game {

// A timing exercise for the screen runtime: press the button while a note passes the marker. The
// game never opens it, and it has no way out of its own.
class SubFormTestEffectSub : public SubFormEx {
 public:
  SubFormTestEffectSub() = default;
  explicit SubFormTestEffectSub(LayoutOnly) {}

 private:
  ui::Layout Describe() override;
  void OnUpdated() override;
  bool OnClick(Key::ID key) override;
  bool OnTouch(Key::ID /*key*/) override { return false; }

  void AdvanceNotes();
  void TryHit();
  void OnDrawNote(Graphics& g, int x, int y);
  void OnDrawEffect(Graphics& g, int x, int y);

  std::vector<float> note_l;  // from the lane's left end; the oldest first
  int speedInHalves_ = 2;
  int score_ = 0;
  DotRing ring_;
};

}  // namespace game
