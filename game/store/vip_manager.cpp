/*
 * Carries one VIP challenge at a time from announcement to win. now_vipChallengeId names the VIP
 * in play and blocks any other until UnlockVIP clears it, while reAppear_time is -1 when the VIP
 * can be judged and otherwise counts the months he stays away. CheckNewVip starts a challenge,
 * Update_month counts an absence down, and CheckCompleteVip unlocks the VIP or opens the
 * hospitality window. EndHospitality then unlocks him or starts a new absence, which leads back to
 * Update_month.
 */
#include "game/store/vip_manager.h"

#include <algorithm>

#include "framework/base/log.h"
#include "framework/language/language.h"
#include "game/core/data/event_data.h"
#include "game/store/appear_conditions.h"
#include "game/store/script_event.h"
#include "game/store/store_viewer.h"
#include "game/store/tenant_data.h"

namespace game {
namespace {

CustomerData& CustomerOf(const VipData& vip) { return Data::customerData()[vip.vip_charaId_]; }

VipData* VipInPlay() { return Data::vipData().Find(Store().now_vipChallengeId); }

// The VIP in play, when announced and not yet won over.
VipData* VipOnTrial() {
  VipData* vip = VipInPlay();
  // UnlockVIP clears FLAG_VIP, so a VIP already won over gives null here.
  return vip && vip->isFound() && CustomerOf(*vip).Check(CustomerData::FLAG_VIP) ? vip : nullptr;
}

bool IsDueToAppear(const VipData& vip) {
  return AppearConditions::StoreMeets(vip) &&
         (vip.appear_areaLv_ == AppearConditions::kNone ||
          AppearConditions::HomeAreaLevel(vip.vip_charaId_) >= vip.appear_areaLv_);
}

void AnnounceVisit(const VipData& vip, int eventId) {
  ScriptEvent::ExecEvent(eventId, CustomerOf(vip).baseName_);
  Tell::WindowOnTop({.kind = StoreNotice::Kind::VIP_CHALLENGE, .id = vip.id_});
  App().ForceAppear(vip.vip_charaId_);
}

int SumThisMonth(int modelId, TenantData::Report TenantData::*report, const String& label) {
  const auto shops = Store().GetTenantDataListByID(modelId);
  if (!shops) return 0;
  int sum = 0;
  for (const TenantDataPtr& shop : *shops) {
    // The parentheses are needed because [] binds tighter than .* does.
    sum += ((*shop).*report)[PlayerData::THIS_YEAR][Calendar().GetMonth()];
  }
  Log::Info("> " + Data::chipModelData()[modelId].name_ + " " + label + " Sum : " + sum);
  return sum;
}

}  // namespace

void VipManager::CheckNewVip() {
  PlayerData& store = Store();
  if (store.now_vipChallengeId != VipData::VIP_NONE) return;
  for (VipData& vip : Data::vipData()) {
    // Table order is the priority: the first VIP who is due and not yet won takes the turn, and
    // the rest wait.
    if (store.vip_find[vip.id_] || !IsDueToAppear(vip)) continue;
    vip.ChangeState(VipData::STATE_FINDED);
    store.now_vipChallengeId = vip.id_;
    AnnounceVisit(vip, EventData::EVENT_VIP_APPEAR);
    return;
  }
}

void VipManager::Update_month() {
  VipData* vip = VipOnTrial();
  // Counts only during an absence: from 2, the first month leaves 1 and returns, and the second
  // reaches 0 and goes on to the announcement.
  if (!vip || vip->reAppear_time == -1 || --vip->reAppear_time != 0) return;
  // Ends the countdown and lets CheckCompleteVip judge this VIP again.
  vip->reAppear_time = -1;
  AnnounceVisit(*vip, EventData::EVENT_VIP_REAPPEAR);
}

void VipManager::CheckCompleteVip() {
  VipData* vip = VipOnTrial();
  if (!vip || vip->reAppear_time != -1) return;
  // Anything but exactly 100 counts as a failure, 99 included.
  if (GetChallengeSuccessRate() == 100) {
    ScriptEvent::ExecEvent(EventData::EVENT_VIP_CONDITION_SUCCESS,
                           CustomerOf(*vip).baseName_ + "\t" + StoreName());
    UnlockVIP(*vip);
  } else {
    ScriptEvent::ExecEvent(EventData::EVENT_VIP_CONDITION_FAIL);
    Tell::WindowOnTop({.kind = StoreNotice::Kind::VIP_HOSPITALITY, .id = vip->id_});
  }
}

void VipManager::UnlockVIP(VipData& vip) {
  PlayerData& store = Store();
  CustomerOf(vip).flag_ &= ~CustomerData::FLAG_VIP;
  // Reads now_vipChallengeId, so it must stay ahead of the line that resets it.
  Tell::WindowOnTop({.id = TalkData::TALK_MSG_VIP01 + store.now_vipChallengeId});
  store.vip_find[vip.id_] = true;
  store.DiscovertCustomer(CustomerOf(vip));
  store.now_vipChallengeId = VipData::VIP_NONE;
  Tell::WindowOnTop({.kind = StoreNotice::Kind::VIP_SUCCESS, .id = vip.id_});
}

bool VipManager::DrawsAWin(int liking) {
  constexpr int kCertain = 100;
  const int draw = AppData::Random(kCertain);
  Log::Info(String("rand ") + draw + " : nowLikeValue " + liking);
  // With draws from 0 to 99, a liking of 30 wins on 0 to 29, and a liking of 0 can't win.
  return draw < liking;
}

void VipManager::EndHospitality(VipData& vip, bool won) {
  if (won) {
    ScriptEvent::ExecEvent(EventData::EVENT_VIP_HOSPITALITY_SUCCESS,
                           Language::LT(CustomerOf(vip).baseName_) + "\t" + StoreName());
    UnlockVIP(vip);
  } else {
    ScriptEvent::ExecEvent(EventData::EVENT_VIP_HOSPITALITY_FAIL);
    // now_vipChallengeId stays set, so no other VIP can be announced during the absence.
    vip.reAppear_time = vip.vip_delay_month_;
  }
}

void VipManager::ch_VIPUnlock() {
  // Goes through the found customers only, so a VIP not yet among them keeps the flag.
  for (CustomerData* customer : Store().GetFoundCustomers())
    customer->flag_ &= ~CustomerData::FLAG_VIP;
}

int VipManager::GetChallengeSuccessRate() const {
  const VipData* vip = VipInPlay();
  // 0 also stands for no VIP in play or a missing required shop, so callers can't tell these from
  // no progress.
  if (!vip || !Store().ChTenantExistDepart(vip->appear_requireTenant_)) return 0;
  const auto percentOfGoal = [&](int achieved) {
    // For a goal of 2000, an achieved 500 gives 25.
    return Util::RateConvert(achieved, 0, vip->complete_value_, 0, 100, true);
  };
  switch (vip->complete_condition_) {
    case VipData::COMPLETE_CONDITION_PROFIT:
      return percentOfGoal(GetProfitFromTenantId(vip->appear_requireTenant_));
    case VipData::COMPLETE_CONDITION_HEART:
      return percentOfGoal(GetHeartFromTenantId(vip->appear_requireTenant_));
    default:
      return 0;
  }
}

int VipManager::GetProfitFromTenantId(int modelId) const {
  return SumThisMonth(modelId, &TenantData::report_month_plus, "Profit");
}

int VipManager::GetHeartFromTenantId(int modelId) const {
  return SumThisMonth(modelId, &TenantData::report_month_heart, "Heart");
}

int VipManager::GetUnlockVipNum() const {
  return static_cast<int>(std::ranges::count(Store().vip_find, true));
}

}  // namespace game
