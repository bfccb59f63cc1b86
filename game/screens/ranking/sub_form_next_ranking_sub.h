#pragma once

#include <vector>

#include "game/screens/ranking/reel.h"
#include "game/screens/runtime/sub_form_ex.h"

namespace game {

// Draws the theme of the next half-year ranking on three reels: which floors, which kind of shop,
// and what is counted. Making the screen settles the theme; the reels only show it.
class SubFormNextRankingSub : public SubFormEx {
 public:
  static constexpr int MAX_SLOT = 3;

  SubFormNextRankingSub();
  explicit SubFormNextRankingSub(LayoutOnly) {}

  const std::vector<Reel>& Reels() const { return slot_ary; }

 private:
  enum class Step { SPIN, PAUSE, REVEAL };

  ui::Layout Describe() override;
  void OnUpdate() override;
  bool OnTouch(Key::ID key) override;
  void OnFinish() override;
  void OnTimeLineEvent(int eventId) override;

  void InitSlotList();
  void StopOnTheDrawnCondition();
  void TurnReels();
  void Reveal();
  bool ShowsNext();

  std::vector<Reel> slot_ary;
  int nowSlotIndex = 0;  // the reel that is turning
  Step step = Step::SPIN;
  int anime_cnt_ = 0;  // updates of the present step, or of the turning reel
  String title_;
  String explain_;
  String conditionText_;
  int saleIconFrame_ = 0;
};

}  // namespace game
