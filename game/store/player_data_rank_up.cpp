// The conditions of the next store level, and what rising to it releases.

#include <algorithm>

#include "game/core/data/all_data.h"
#include "game/store/questionnaire_manager.h"
#include "game/store/script_event.h"
#include "game/store/shortcuts.h"
#include "game/store/store_viewer.h"
#include "game/store/vip_manager.h"

namespace game {
namespace {

// Keeps the progress towards the next store level and carries out the rise. Ch_monthRankUp
// collects met conditions in flg_rup: three are numbers that ChDepartRankUpCondition compares with
// the row of the current depart_lv, and the fourth asks for a certain shop. DepartRankUp raises
// depart_lv first, because the event, the restocking and the notices that follow all work from the
// new level.
constexpr int kNumericConditions = 3;
constexpr int kShopCondition = kNumericConditions;  // its place in `flg_rup`
constexpr int kReminderDelay = 1020 * CElapsedTime::FRAME_TIME;

// Year and month matter to the sales condition alone; the other kinds read the store's present
// state. An unknown kind measures 0.
int Measure(const PlayerData& store, int kind, int year, int month) {
  switch (kind) {
    case DepartRankingData::CONDITION_SALES:
      return store.player_income[year][PlayerData::REPORT_TENANT][month][PlayerData::INCOME];
    case DepartRankingData::CONDITION_TENANT_NUM:
      return store.tenantData_v.Size();
    case DepartRankingData::CONDITION_QUEST_COMPLETE:
      return store.questionnaire_finish_num;
    case DepartRankingData::CONDITION_REGULAR_CUSTOMER:
      return store.GetTotalRegularCustomer();
    case DepartRankingData::CONDITION_SP_FLOOR:
      return store.GetTotalSpFloorNum();
    case DepartRankingData::CONDITION_TENANT_MAX_LV:
      return store.GetTenantMaxLv(-1);
    case DepartRankingData::CONDITION_SATISFY_CUSTOMER:
      return store.GetTotalSatisfyCustomer();
    case DepartRankingData::CONDITION_VIP:
      return VipManager::GetInstance().GetUnlockVipNum();
    case DepartRankingData::CONDITION_EVENT:
      return store.GetTotalTenantOnSale();
    case DepartRankingData::CONDITION_RIVAL:
      return store.rivalWin_cnt;
    case DepartRankingData::CONDITION_ALL_TENANT_LV:
      return store.GetTotalTenantLv();
    default:
      return 0;
  }
}

void RestockSpecialShop(PlayerData& store) {
  store.ch_BuyableSpFloor();
  store.Ch_NewMerchantTenant();
  // Counts undiscovered models of exactly the new level, so the restocking above may add more than
  // the notice says.
  const int newModels = store.GetNewMerchantTenantNum();
  if (store.menu_find[MenuData::ID_MERCHANT] && newModels >= 1) {
    Tell::TalkOnTop(TalkData::TALK_MSG_MERCHANT_NEW_TENANT, String::ValueOf(newModels));
  }
}

void AnnounceNewOffers(const PlayerData& store) {
  if (store.menu_find[MenuData::ID_AD]) {
    Tell::InfoBar(PopupData::ID_NEW_AD, String::ValueOf(store.GetTotalNewAd()));
  }
  if (store.menu_find[MenuData::ID_GORRAX]) Tell::InfoBar(PopupData::ID_GORRAX_ADD_SIZE);
}

}  // namespace

// A condition that has once been met stays met until the rank-up.
const FixedArray<bool, 4>& PlayerData::Ch_monthRankUp(int year, int month) {
  if (depart_lv == Define::DEPART_MAX_LV) return flg_rup;
  // A condition that is already met is not measured again, so its value here goes back to 0 unless
  // an open condition shares its kind.
  tmp_rup_value.Fill(0);
  for (int index = 0; index < kNumericConditions; ++index) {
    if (!flg_rup[index]) flg_rup[index] = ChDepartRankUpCondition(index, year, month);
  }
  if (ChTenantExistDepart(Data::departRankingData()[depart_lv].condition_tenantId_)) {
    flg_rup[kShopCondition] = true;
  }
  return flg_rup;
}

bool PlayerData::ChDepartRankUpCondition(int index, int year, int month) {
  const DepartRankingData& conditions = Data::departRankingData()[depart_lv];
  const int kind = conditions.GetConditionType(index);
  // The kind doubles as the index into tmp_rup_value, so one outside the table counts as not met.
  if (!tmp_rup_value.HasIndex(kind)) return false;
  tmp_rup_value[kind] = Measure(*this, kind, year, month);
  return tmp_rup_value[kind] >= conditions.GetConditionValue(index);
}

// Does not look at flg_rup; whether the rise is due must be settled before the call.
void PlayerData::DepartRankUp() {
  depart_lv = std::min(depart_lv + 1, Define::DEPART_MAX_LV);
  const String nameAndLevel = StoreName() + "\t" + depart_lv;
  // The first rise, from 0 to 1, runs EVENT_GET_STAR1 itself, and the rise to 2 runs the event
  // after it.
  ScriptEvent::ExecEvent(EventData::EVENT_GET_STAR1 + depart_lv - 1, nameAndLevel);
  flg_rup.Fill(false);

  // Rearms the reminder that Update counts down; at the top level the zero count keeps it silent.
  flg_nextRankWatch = false;
  if (depart_lv == Define::DEPART_MAX_LV) {
    Tell::TalkOnTop(TalkData::TALK_MSG_ID_ACHIEVE_5STAR, StoreName());
    nextRank_cnt = 0;
  } else {
    Tell::TalkOnTop(TalkData::TALK_MSG_ID_SALE_AFTERRANKUP, nameAndLevel);
    nextRank_cnt = kReminderDelay;
  }

  QuestionnaireManager::GetInstance().Update(true);
  RestockSpecialShop(*this);
  AnnounceNewOffers(*this);
}

}  // namespace game
