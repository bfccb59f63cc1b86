/*
 * Plays out an attempt whose result is already decided. OnUpdate drives the roll frame by frame: a
 * wait, the result, the growing gauge, and the reward plate if the slot was released. OnTouch then
 * closes the screen or moves on to the card and the released panel, and OnFinish gives the reward
 * and may start a talk.
 */
#include "game/screens/tenants/sub_form_service_challenge_sub.h"

#include <utility>

#include "framework/base/log.h"
#include "game/building/tenant.h"
#include "game/core/data/clerk_data.h"
#include "game/core/data/service_data.h"
#include "game/core/data/talk_data.h"
#include "game/core/screen_bridge.h"
#include "game/store/shortcuts.h"
#include "game/store/tenant_data.h"

namespace game {

using namespace ServiceDevelopment;

// The gauge's start is computed from challange_points_old, which must therefore stay declared
// before challengePercent_. Only the gauge's copy is clamped.
SubFormServiceChallengeSub::SubFormServiceChallengeSub(Tenant& tenant, int serviceIndex,
                                                       const ServiceAttempt& attempt)
    : tmp_tenant_(&tenant),
      tmp_service_(&ServiceIn(tenant, serviceIndex)),
      serviceIndex_(serviceIndex),
      clerkImg_(DeveloperOf(tenant).img_),
      processResult_(static_cast<PROCESS_RESULT>(attempt.result)),
      challange_points_old(attempt.pointsBefore),
      challengeAddPercent_(attempt.pointsGained),
      challengePercent_(std::clamp(challange_points_old, 0, kPointsToRelease)),
      released_(attempt.released) {}

void SubFormServiceChallengeSub::OnUpdate() {
  if (phase_ == Phase::Rolling) StepRoll();
  // bonusFrame_ counts only while the card turns, since the phase is tested first.
  if (phase_ == Phase::CardTurning && ++bonusFrame_ >= BONUS_ANIME_FRAME) phase_ = Phase::Released;
}

void SubFormServiceChallengeSub::StepRoll() {
  // Plays once, as the next line moves the frame off 0.
  if (processFrame_ == 0) App().PlaySe(AppData::RESSOUND_SE_KENKYU_HP);
  if (processFrame_ < END) ++processFrame_;
  // The points are counted in once the gauge has grown, and only then is the release told.
  if (released_ && processFrame_ >= ADDING) showBonusMoney_ = true;
  if (processFrame_ < START_ADD) return;

  CountFrame(labelFrame_);
  // The frame passes START_ADD a single time, so the result is announced once.
  if (processFrame_ == START_ADD) AnnounceResult();
  if (processFrame_ < ADDING) GrowGauge();
}

void SubFormServiceChallengeSub::AnnounceResult() {
  const bool failed = processResult_ == FAIL;
  App().PlaySe(failed ? AppData::RESSOUND_SE_03_MISS : AppData::RESSOUND_SE_KIRAN2);
  if (failed &&
      Store().FirstTimeShown(ShownOnce::EVENT_ACT2, PlayerData::EVENT_ACT2_INIT_FALSE_SERVICE)) {
    // Pushed over this screen only for a failure, and only if FirstTimeShown agrees.
    Push(Screens::Talk(TalkData::TALK_MSG_ID_INIT_FALSE_SERVICE));
  }
}

// A full gauge ends the growing early.
void SubFormServiceChallengeSub::GrowGauge() {
  constexpr int kHopStepsPerUpdate = 2;
  for (int step = 0; step < kHopStepsPerUpdate; ++step) tempAnime_jumpObj.Update();

  // The frame is taken one ahead because growing stops before ADDING: frame 94 converts 95 and so
  // reaches the whole gain. With 30 old points and a gain of 20, frame 72 gives 10, and the gauge
  // shows 40.
  const int grown =
      Util::RateConvert(processFrame_ + 1, START_ADD, ADDING, 0, challengeAddPercent_, true);
  challengePercent_ = std::clamp(challange_points_old + grown, 0, kPointsToRelease);
  if (challengePercent_ == kPointsToRelease) processFrame_ = ADDING;
}

bool SubFormServiceChallengeSub::OnTouch(Key::ID key) {
  // Taps do nothing until the roll has reached END.
  if (!IsTap(key) || processFrame_ < END) return false;
  if (phase_ == Phase::Released || challengePercent_ < kPointsToRelease) {
    Pop();
  } else if (phase_ == Phase::Rolling && App().IsPriorityDrawing()) {
    Log::Info("Change timeline");
    phase_ = Phase::CardTurning;
  } else {
    // Reached when the card's animation is not wanted, or by a tap while it turns, which skips the
    // rest.
    phase_ = Phase::Released;
  }
  return false;
}

void SubFormServiceChallengeSub::OnFinish() {
  // The result is tested first, so a failed attempt never asks FirstTimeShown.
  if (processResult_ != FAIL &&
      Store().FirstTimeShown(ShownOnce::EVENT_ACT, PlayerData::EVENT_ACT_INIT_SCCESSSERVICE)) {
    Push(Screens::Talk(TalkData::TALK_MSG_ID_INIT_SCCESSSERVICE));
  }
  // released_ is false in a layout-only screen, so its null service is not touched.
  if (released_) Store().HandOverServiceReward(tmp_service_->id_);
}

}  // namespace game
