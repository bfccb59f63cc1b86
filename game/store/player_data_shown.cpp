// What the main screen shows of the store over time: the month-end window, the gauges that fade
// out, the menus' "new" marks and the lists' orders. They are the store's, so that a save taken
// while one is showing brings it back; the screens change them only through these.

#include "game/core/util.h"
#include "game/store/player_data.h"
#include "game/store/store_flags.h"

namespace game {
namespace {

constexpr int kOpaque = 255;
constexpr int kBalanceGaugeFadeTicks = 15;
constexpr int kQualityLvUpFadeTicks = 10;

// Counts a tick of something that fades out at the end of its life; true when that is over.
bool Age(int& ticks, int& alpha, int life, int fadeTicks) {
  ++ticks;
  alpha = Util::RateConvert(ticks, life - fadeTicks, life, kOpaque, 0, true);
  if (ticks < life) return false;
  ticks = 0;
  alpha = kOpaque;
  return true;
}

}  // namespace

void PlayerData::OpenMiddleWindow(int mode) {
  flg_middleWindow = true;
  cnt_middleWindow = 0;
  mode_middleWindow = mode;
}

int PlayerData::AdvanceMiddleWindow() { return ++cnt_middleWindow; }

void PlayerData::SkipMiddleWindowTo(int tick) { cnt_middleWindow = tick; }

void PlayerData::CloseMiddleWindow() {
  flg_middleWindow = false;
  cnt_middleWindow = 0;
}

void PlayerData::AgeBalanceGauge() {
  if (!flg_showBalanceGauge) return;
  if (Age(gauge_cnt, balance_alpha, MAX_SHOW_BALANCE_FRAME, kBalanceGaugeFadeTicks)) {
    flg_showBalanceGauge = false;
  }
}

void PlayerData::AgeQualityLvUpReward() {
  if (qLvUp_customerId_l.IsEmpty()) return;
  if (Age(qLvUp_cnt, qLvUp_alpha, MAX_SHOW_QUALITYLVUP_FRAME, kQualityLvUpFadeTicks)) {
    qLvUp_customerId_l.RemoveElementAt(0);
    qLvUp_l_size = qLvUp_customerId_l.Size();
  }
}

void PlayerData::CountBattlePointsShown() {
  if (saleNum_frame >= 1) --saleNum_frame;
}

void PlayerData::HideAddedFeverPoints() {
  flg_showAddPoint = false;
  fever_addPoint = 0;
}

void PlayerData::SetSkyDarkness(int darkness) { sky_frame_cnt = darkness; }

bool PlayerData::FirstTimeShown(ShownOnce word, int bit) {
  switch (word) {
    case ShownOnce::EVENT_ACT:
      return FirstTime(flg_eventAct, bit);
    case ShownOnce::EVENT_ACT2:
      return FirstTime(flg_eventAct2, bit);
    case ShownOnce::EVENT_ACT3:
      return FirstTime(flg_eventAct3, bit);
  }
  return false;
}

void PlayerData::ClearNewMark(int mark) { flg_newMark &= ~mark; }

void PlayerData::CountNewTenants() { totalNewTenant = GetNewTenantNum(); }

void PlayerData::SetCustomerListSort(int sort) { sort_customerList = sort; }

void PlayerData::SetMerchantListSort(int sort) { sort_merchantList = sort; }

}  // namespace game
