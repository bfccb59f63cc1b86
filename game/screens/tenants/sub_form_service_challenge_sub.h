#pragma once

#include "game/customers/jump_obj.h"
#include "game/screens/runtime/sub_form_ex.h"
#include "game/store/service_development.h"
#include "game/store/store_commands.h"

namespace game {

namespace ui {
class Widget;
}

// One attempt at developing a service, played out: the store has drawn its result, added its
// points and released the slot that they complete; the screen reveals that step by step.
class SubFormServiceChallengeSub : public SubFormEx {
 public:
  SubFormServiceChallengeSub(Tenant& tenant, int serviceIndex, const ServiceAttempt& attempt);
  explicit SubFormServiceChallengeSub(LayoutOnly) {}

 private:
  enum class Phase { Rolling, CardTurning, Released };

  // Values of processFrame_.
  static constexpr int PROCESS_MAX_FRAME = 45;  // the result shows
  static constexpr int START_ADD = 50;          // the gauge begins to grow
  static constexpr int ADDING = 95;             // it has grown, and the points are stored
  static constexpr int END = 120;               // a tap goes on
  static constexpr int BONUS_ANIME_FRAME = 40;  // the length of the card's turning

  // sub_form_service_challenge_layout.cpp
  ui::Layout Describe() override;
  ui::Widget Progress();
  ui::Widget ReleasedPanel();
  void DrawTurningCard(Graphics& g, int x, int y);

  void OnUpdate() override;
  bool OnTouch(Key::ID key) override;
  void OnFinish() override;

  void StepRoll();
  void AnnounceResult();
  void GrowGauge();

  Tenant* tmp_tenant_ = nullptr;
  const ServiceData* tmp_service_ = nullptr;
  int serviceIndex_ = 0;
  int clerkImg_ = -1;
  ServiceDevelopment::PROCESS_RESULT processResult_ = ServiceDevelopment::FAIL;
  int challange_points_old = 0;
  int challengeAddPercent_ = 0;

  Phase phase_ = Phase::Rolling;
  int processFrame_ = 0;
  int challengePercent_ = 0;  // on the gauge
  int labelFrame_ = 0;        // since the added points began to slide in
  int bonusFrame_ = 0;
  JumpObj tempAnime_jumpObj{0, 40000, (ADDING - START_ADD) / 2, 0};
  bool released_ = false;        // this attempt released the slot
  bool showBonusMoney_ = false;  // the roll has come to the release
};

}  // namespace game
