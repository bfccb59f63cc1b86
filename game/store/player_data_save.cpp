// The store's save block. It has no version, and most tables take their length from the master
// data, so it can only be read with tables of the same sizes.

#include "framework/base/log.h"
#include "game/building/camera.h"
#include "game/core/data/menu_data.h"
#include "game/store/questionnaire_manager.h"
#include "game/store/save_fields.h"
#include "game/store/shortcuts.h"
#include "game/store/vip_manager.h"

namespace game {
namespace {

// Names the saved fields once for both directions, so that writing and reading cannot disagree on
// their order. Serialize passes a FieldWriter and Deserialize a FieldReader. Loading sizes the
// tables, reads the fields, checks that the block ends there and that the building's dimensions
// are possible, and only then works out the state that is derived from them. Adding, removing or
// moving a field changes the layout of the block.
void SavedFields(auto&& fields, auto& s) {
  fields(s.getNum_heart, s.now_departRank, s.pri_departRank);
  fields(s.chipModel_haveNum, s.chipModel_find, s.chipModel_store, s.chipModel_discoverRareItem);
  fields(s.numCustomer_year, s.numCustomer_allTime);
  fields(s.now_HNNum, s.now_BFNum, s.now_FNum, s.now_step_max, s.now_elevator_max,
         s.now_entrance_max);
  fields(s.flg_rup, s.depart_lv, s.ranking_step, s.saleRankWin_cnt, s.depart_topMonthIncome);
  fields(s.depart_month_numCostomer, s.depart_month_heartGet, s.depart_now_ranking_condition);
  fields(s.depart_month_quality, s.depart_month_topic, s.player_income, s.player_best_profit);
  fields(s.questBonusEconomy, s.depart_kindPoint, s.depart_kindPercent, s.depart_share);
  fields(s.flg_fever, s.depart_popularPoint, s.fever_cnt, s.total_fever);
  fields(s.business_value, s.business_goalValue, s.business_week, s.business_v,
         s.businessValue_middleWindow);
  fields(s.item_numHave, s.item_numFind, s.item_store);
  fields(s.spFloor_numFind, s.spFloor_numExist, s.spFloor_numBuild, s.spFloor_store,
         s.spFloor_numActivate, s.spFloor_isBuilt);
  fields(s.customer_find, s.customer_canComeLeft, s.now_customer_comeLeft, s.customerAdverBonus);
  fields(s.clerk_find, s.clerk_id);
  fields(s.questBonusWeather, s.now_weather, s.next_weather, s.nowWeather_point, s.sky_frame_cnt);
  fields(s.flg_middleWindow, s.cnt_middleWindow, s.mode_middleWindow, s.flg_initMiddleWindow,
         s.flg_initAnnualReport);
  fields.Counted(s.getModelOrder_v);
  fields(s.tBonus_jump, s.tBonus_jumpCnt);
  fields(s.rivalWin_cnt, s.rival_cntWeek, s.rival_mode, s.rival_id);
  fields(s.flg_eventAct, s.flg_eventAct2, s.flg_eventAct3, s.flg_game, s.flg_newMark);
  fields(s.flg_adverUse, s.flg_nextRankWatch, s.nextRank_cnt);
  fields(s.flg_showBalanceGauge, s.gauge_cnt, s.gauge_kind, s.balance_diff, s.currentKindMax,
         s.currentBalanceMax, s.balance_alpha);
  // The length has to precede the list, because on loading it tells how many entries belong to it.
  // AgeQualityLvUpReward keeps the two equal when it removes an entry.
  fields(s.qLvUp_l_size);
  fields.First(s.qLvUp_l_size, s.qLvUp_customerId_l);
  fields(s.qLvUp_cnt, s.qLvUp_alpha, s.questionnaire_finish_num);
  fields(s.saleType_num, s.flg_showSaleBattleGauge, s.saleBattleGauge_value, s.saleBattleResult);
  fields(s.menu_find, s.vip_find, s.now_vipChallengeId);
  fields(s.specialRankingLv, s.specialRankCompletedCount, s.first_build_facility_floor,
         s.salesBonusLv);
  // The spare fields take up room in the block as well; without them an existing block would have
  // bytes left over and fail the end check.
  fields(s.sort_customerList, s.sort_merchantList, s.spare_tmp1, s.spare_tmp2);
}

// The store's floors and blocks, which every frame draws, within what the store can grow to.
void RequireAStoreThatFits(const PlayerData& store) {
  RequireSavedRange(store.now_FNum, 1, Define::GROUND_MAX_FLOOR, "count of floors");
  // Basements may be absent, while a store has at least one floor and one block.
  RequireSavedRange(store.now_BFNum, 0, Define::UNDERGROUND_MAX_FLOOR, "count of basements");
  RequireSavedRange(store.now_HNNum, 1, Define::HOUSENUMBER_MAX, "count of blocks");
}

bool HasFinishedAGame() {
  // Either sign is enough: the system save's high-speed entry or the ending flag.
  return App().GetSysInt(SYSSAVEI::OPEN_HIGHSPEED) == 1 || App().FlagCheck(AppData::FLAG_ENDING);
}

void DeriveFromLoadedState(PlayerData& store) {
  Camera::GetInstance().SetCameraLimit(0, 0);
  // Quality, topic, upkeep and average income are not in the field list, so they are added up
  // again from the shops.
  store.SetDapartData();
  store.totalNewTenant = store.GetNewTenantNum();
  QuestionnaireManager::GetInstance().CreateUnFinishQuestionnaireList();
  QuestionnaireManager::GetInstance().CreateFinishQuestionnaireList();
  if (store.menu_find[MenuData::ID_MERCHANT]) {
    Log::Info("Check merchant new tenant");
    // Stocks whatever the loaded level allows; models already in stock are passed over.
    store.Ch_NewMerchantTenant();
  }
  // After a finished game, the shops already discovered are stocked too, whatever their store
  // level.
  if (HasFinishedAGame()) store.Ch_MerchantStore();
  VipManager::GetInstance().ch_VIPUnlock();
}

}  // namespace

void PlayerData::Serialize(OutputStream& out) const { SavedFields(FieldWriter(out), *this); }

void PlayerData::Deserialize(InputStream& in) {
  try {
    // Must come before reading, as the reader takes the number of entries from the tables
    // themselves.
    SizeTablesByMasterData();
    SavedFields(FieldReader(in), *this);
    // Read gives -1 at the end of the stream. A byte left over means that the sizes did not match,
    // even if the fields seemed to load.
    if (in.Read() != -1) throw IOException("the store's block is longer than its fields");
    RequireAStoreThatFits(*this);
  } catch (const Exception& error) {
    Log::Info("The store's block does not fit: " + error.Message());
    // The fields read so far have already replaced the old ones, so the store is not restored when
    // this leaves.
    throw;
  }
  Log::Info(String("flg_middleWindow = ") + flg_middleWindow + ", cnt_middleWindow = " +
            cnt_middleWindow + ", mode_middleWindow = " + mode_middleWindow);
  // Outside the try block, so that trouble in the derived state is not reported as a block that
  // does not fit.
  Guarded("PlayerData::Deserialize", [&] { DeriveFromLoadedState(*this); });
}

}  // namespace game
