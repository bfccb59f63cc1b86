/*
 * Tests whether the store, as it stands at the moment of the call, meets a record's appearance
 * columns. StoreMeets gathers the current values, passes them through AtLeast or Exactly, and
 * needs all of them to hold. HomeAreaLevel takes no part in that test.
 */
#pragma once

// The appearance conditions that requests and VIPs have in common. A column of -1 asks nothing.

#include "game/core/data/all_data.h"
#include "game/store/shortcuts.h"

namespace game::AppearConditions {

inline constexpr int kNone = -1;

// A required 0 still asks something: an income of -50 fails it, while -1 lets it pass.
inline bool AtLeast(int required, int64_t actual) {
  return required == kNone || actual >= required;
}
inline bool Exactly(int required, int actual) { return required == kNone || actual == required; }

inline int CustomersThisMonth() { return Store().depart_month_numCostomer[Calendar().GetMonth()]; }

// Counted from 1.
inline int HomeAreaLevel(int customerId) {
  return Data::areaData()[Data::customerData()[customerId].apartArea_id_].area_lv + 1;
}

template <typename Record>
bool StoreMeets(const Record& record) {
  const PlayerData& store = Store();
  AppData& app = App();
  // The calendar counts months and weeks from 0, the columns from 1: a month column of 1 matches
  // GetMonth() 0.
  return AtLeast(record.appear_rank_, store.depart_lv) &&
         Exactly(record.appear_year_, Calendar().GetYear()) &&
         Exactly(record.appear_month_, Calendar().GetMonth() + 1) &&
         Exactly(record.appear_week_, Calendar().GetWeek() + 1) &&
         AtLeast(record.appear_money_, app.GetMoney()) &&
         AtLeast(record.appear_heart_, app.GetHeart()) &&
         AtLeast(record.appear_completeQuestNum_, store.questionnaire_finish_num) &&
         AtLeast(record.appear_customerNum_, CustomersThisMonth()) &&
         AtLeast(record.appear_profit_, store.GetMonthIncome(PlayerData::REPORT_TENANT)) &&
         (record.appear_requireTenant_ == kNone ||
          store.GetTenantMaxLv(record.appear_requireTenant_) >= record.appear_requireTenantLv_);
}

}  // namespace game::AppearConditions
