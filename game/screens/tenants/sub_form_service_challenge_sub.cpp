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

SubFormServiceChallengeSub::SubFormServiceChallengeSub(Tenant& tenant, int serviceIndex,
                                                       int difficulty)
    : tmp_tenant_(&tenant),
      tmp_service_(&ServiceIn(tenant, serviceIndex)),
      serviceIndex_(serviceIndex),
      clerkImg_(DeveloperOf(tenant).img_) {
  const TenantData& shop = Deref(tenant.tenantData);
  Store().flg_serviceDevelopSccess = false;
  challange_points_old = shop.service_challenge_points[serviceIndex];
  challengePercent_ = std::clamp(challange_points_old, 0, kPointsToRelease);
  processResult_ = ResultOf(AppData::Random(100) + 1, difficulty, shop);
  challengeAddPercent_ = PointsFor(processResult_, *tmp_service_);
}

void SubFormServiceChallengeSub::OnUpdate() {
  if (phase_ == Phase::Rolling) StepRoll();
  if (phase_ == Phase::CardTurning && ++bonusFrame_ >= BONUS_ANIME_FRAME) phase_ = Phase::Released;
}

void SubFormServiceChallengeSub::StepRoll() {
  if (processFrame_ == 0) App().PlaySe(AppData::RESSOUND_SE_KENKYU_HP);
  if (processFrame_ < END) ++processFrame_;
  if (processFrame_ < START_ADD) return;

  CountFrame(labelFrame_);
  if (processFrame_ == START_ADD) AnnounceResult();
  if (processFrame_ < ADDING) {
    GrowGauge();
  } else if (std::exchange(flg_addPoint, false)) {
    StorePoints();
  }
}

void SubFormServiceChallengeSub::AnnounceResult() {
  const bool failed = processResult_ == FAIL;
  App().PlaySe(failed ? AppData::RESSOUND_SE_03_MISS : AppData::RESSOUND_SE_KIRAN2);
  if (failed && FirstTime(Store().flg_eventAct2, PlayerData::EVENT_ACT2_INIT_FALSE_SERVICE)) {
    Push(Screens::Talk(TalkData::TALK_MSG_ID_INIT_FALSE_SERVICE));
  }
}

// A full gauge ends the growing early.
void SubFormServiceChallengeSub::GrowGauge() {
  constexpr int kHopStepsPerUpdate = 2;
  for (int step = 0; step < kHopStepsPerUpdate; ++step) tempAnime_jumpObj.Update();

  const int grown =
      Util::RateConvert(processFrame_ + 1, START_ADD, ADDING, 0, challengeAddPercent_, true);
  challengePercent_ = std::clamp(challange_points_old + grown, 0, kPointsToRelease);
  flg_addPoint = true;
  if (challengePercent_ == kPointsToRelease) processFrame_ = ADDING;
}

void SubFormServiceChallengeSub::StorePoints() {
  int& points = Deref(tmp_tenant_->tenantData).service_challenge_points[serviceIndex_];
  points += challengeAddPercent_;
  Log::Info(String("ADD PERCENT ") + challengeAddPercent_);
  if (points >= kPointsToRelease) Release();
}

void SubFormServiceChallengeSub::Release() {
  TenantData& shop = Deref(tmp_tenant_->tenantData);
  if (!FirstTime(shop.slot_release, 1 << serviceIndex_)) return;
  Log::Info(String("スロット: ") + serviceIndex_ + " を解放しました。");
  shop.service_onOff[serviceIndex_] = true;
  shop.SetParamData();
  Store().flg_serviceDevelopSccess = true;
  showBonusMoney_ = true;
}

bool SubFormServiceChallengeSub::OnTouch(Key::ID key) {
  if (!IsTap(key) || processFrame_ < END) return false;
  if (phase_ == Phase::Released || challengePercent_ < kPointsToRelease) {
    Pop();
  } else if (phase_ == Phase::Rolling && App().IsPriorityDrawing()) {
    Log::Info("Change timeline");
    phase_ = Phase::CardTurning;
  } else {
    phase_ = Phase::Released;
  }
  return false;
}

void SubFormServiceChallengeSub::OnFinish() {
  if (processResult_ != FAIL &&
      FirstTime(Store().flg_eventAct, PlayerData::EVENT_ACT_INIT_SCCESSSERVICE)) {
    Push(Screens::Talk(TalkData::TALK_MSG_ID_INIT_SCCESSSERVICE));
  }
  if (!showBonusMoney_) return;
  Log::Info(String("GET REWARD MONEY : ") + tmp_service_->reward_money_);
  App().AddMoney(tmp_service_->reward_money_);
  Store().AddReportMonthPlus(tmp_service_->reward_money_, PlayerData::REPORT_ELSE, false);
}

}  // namespace game
