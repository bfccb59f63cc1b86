#pragma once

#include <memory>
#include <vector>

#include "game/building/address.h"
#include "game/core/prelude.h"
#include "game/customers/effect_obj.h"
#include "game/customers/jump_obj.h"

namespace game {

class ChipModelData;
class TenantData;
using TenantDataPtr = std::shared_ptr<TenantData>;

using Months = FixedArray<int, 12>;  // one figure for each month of a year

// The fields of `PlayerData`, with the values they have before any game. The `Array`s have one
// entry for each slot of a master table and are empty until a game is started or loaded.
struct StoreState {
  static constexpr int KIND_COUNT = 7;
  static constexpr int AD_BONUS_COUNT = 7;
  static constexpr int MAX_EF_FIREWORK = 14;
  static constexpr int DEPART_EFPUP_NUM = 3;

  // The indexes of `player_income`, in order: year, category, month, column.
  enum : int { THIS_YEAR, LAST_YEAR };
  enum : int { REPORT_BUILD, REPORT_TENANT, REPORT_CLERK, REPORT_ELSE, REPORT_BENEFIT, REPORT_MAX };
  enum : int { INCOME, EXPENSE };
  using YearReport = FixedArray<FixedArray<FixedArray<int, 2>, 12>, REPORT_MAX>;

  // A popularity award on its way up.
  struct PopularityPopup {
    bool exists = false;
    int count = 0;
    int value = 0;  // in percent of the fever threshold
    JumpObj jump;
  };

  // Size.
  static inline int now_FNum = 0;  // floors above ground, the ground floor included
  static inline int now_BFNum = 0;
  static inline int now_HNNum = 0;  // width in blocks
  static inline int now_step_max = 0;
  static inline int now_elevator_max = 0;
  static inline int now_entrance_max = 0;

  // Level and rank-up.
  int depart_lv = 0;
  FixedArray<bool, 4> flg_rup;        // the three conditions and the required shop
  FixedArray<int, 11> tmp_rup_value;  // last measured, by kind of condition
  int nextRank_cnt = 0;
  bool flg_nextRankWatch = false;

  // Rankings.
  int now_departRank = 0;
  int pri_departRank = 0;
  int ranking_step = 0;
  int saleRankWin_cnt = 0;
  FixedArray<int, 3> depart_now_ranking_condition;  // the floor, kind and measure symbols, or -1
  int specialRankingLv = 0;
  FixedArray<int, 2> specialRankCompletedCount;
  int salesBonusLv = 0;
  int tmp_totalSalesBonusLvUp = 0;
  Vector<int> tmp_saleBonusRewardTypeList;

  // Shops and models.
  Vector<TenantDataPtr> tenantData_v;
  Vector<int> getModelOrder_v;  // found models, in the build menu's order
  Vector<ChipModelData*> equipBuild_v;
  Array<bool> chipModel_find;
  Array<bool> chipModel_store;  // stocked in the special shop
  Array<int> chipModel_haveNum;
  Array<bool> chipModel_discoverRareItem;
  int totalNewTenant = 0;
  // What the store owes until the notice that tells of it closes, oldest first: copies of a shop,
  // the amount of an event's message, or the reward money of a released service. Nothing owed
  // outlives the notices, so this is not saved.
  struct Owed {
    enum class Kind { SHOP_COPIES, MESSAGE_AMOUNT, SERVICE_REWARD };
    Kind kind = Kind::SHOP_COPIES;
    int id = 0;  // the model, the message, or the service
    int amount = 0;
  };
  std::vector<Owed> owedUntilNoticeCloses;
  FixedArray<bool, FLOOR_MAX> first_build_facility_floor;
  int num_stair = 0;
  int num_escalator = 0;
  int num_elevator = 0;

  // Services.
  Array<bool> item_numFind;
  Array<bool> item_store;
  Array<int> item_numHave;
  bool flg_serviceDevelopSccess = false;

  // Special floors.
  Array<bool> spFloor_numFind;
  Array<bool> spFloor_numExist;
  Array<bool> spFloor_numBuild;
  Array<bool> spFloor_store;
  Array<bool> spFloor_isBuilt;
  Array<int> spFloor_numActivate;
  Vector<int> spFloor_compatIdList;

  // Customers, VIPs, clerks and menus.
  Array<bool> customer_find;
  Array<int> customer_canComeLeft;
  int now_customer_comeLeft = 0;
  Array<FixedArray<int, AD_BONUS_COUNT>> customerAdverBonus;
  int numCustomer_year = 0;
  int numCustomer_allTime = 0;
  Months depart_month_numCostomer;
  Months depart_month_heartGet;
  int questionnaire_finish_num = 0;
  int num_lostItem = 0;
  Array<bool> vip_find;
  int now_vipChallengeId = -1;
  Array<bool> clerk_find;
  FixedArray<int, 15> clerk_id;  // by group of four floors
  Array<bool> menu_find;

  // Totals and reports.
  int depart_quality = 0;
  int depart_topic = 0;
  int depart_upkeep = 0;
  double depart_averageIncome = 0;
  Months depart_month_quality;  // at the last twelve month ends, newest first, or -1
  Months depart_month_topic;
  int depart_topMonthIncome = 0;
  int player_best_profit = 0;
  FixedArray<YearReport, 2> player_income;

  // The balance between the kinds of shop.
  FixedArray<float, KIND_COUNT> depart_kindPoint;
  FixedArray<int, KIND_COUNT> depart_kindPercent;
  float depart_kindBefore = 0;

  // Business climate and weather.
  int business_value = 0;
  int business_goalValue = 0;
  int business_week = 0;    // weeks until the next goal is drawn
  int business_v = 0;       // change in a week
  int business_revise = 0;  // leans the next goal towards normal times
  int businessValue_middleWindow = 0;
  int questBonusEconomy = 0;  // percent by which bad times are softened
  int questBonusWeather = 0;
  int now_weather = 0;
  int next_weather = 0;
  FixedArray<int, 3> nowWeather_point{2500, 100, 50};  // weights of sun, cloud and rain
  int sky_frame_cnt = 0;
  Array<bool> flg_adverUse;

  // Popularity and fever.
  static inline int depart_popularPoint = 0;
  static inline int fever_cnt = 0;
  int flg_fever = 0;
  int total_fever = 0;
  bool flg_play_mae_bgm = false;
  bool flg_showAddPoint = false;
  int fever_addPoint = 0;
  FixedArray<PopularityPopup, DEPART_EFPUP_NUM> depart_efPup;
  int depart_efPup_index = 0;

  // Sales.
  Array<int> saleType_num;                            // tickets held
  static constexpr int SALE_BATTLE_GAUGE_FULL = 100;  // wins the month's sales battle
  bool flg_showSaleBattleGauge = false;
  int saleBattleGauge_value = 0;
  bool saleBattleResult = false;
  int saleNum_frame = 0;
  int addSaleValue = 0;

  // The rival.
  int rivalWin_cnt = 0;
  int rival_cntWeek = 0;

  // Flag words; see `StoreFlags`.
  int flg_eventAct = 0;
  int flg_eventAct2 = 0;
  int flg_eventAct3 = 0;
  int flg_game = 0;
  int flg_newMark = 0;

  // The main screen's month-end window, reports and gauges.
  bool flg_middleWindow = false;
  bool flg_initMiddleWindow = false;
  bool flg_initAnnualReport = false;
  bool flg_initRankingReport = false;
  int cnt_middleWindow = 0;
  int mode_middleWindow = 0;
  bool flg_showBalanceGauge = false;
  int gauge_cnt = 0;
  int gauge_kind = 0;
  float balance_diff = 0;
  float currentKindMax = 0;
  float currentBalanceMax = 0;
  int balance_alpha = 0;
  int qLvUp_l_size = 0;
  Vector<int> qLvUp_customerId_l;
  int qLvUp_cnt = 0;
  int qLvUp_alpha = 255;
  JumpObj tBonus_jump{0, 30000, 5, 8};  // the bounce that all shop icons share
  int tBonus_jumpCnt = 0;
  FixedArray<EffectObj, MAX_EF_FIREWORK> ef_firework;
  int sort_customerList = 0;
  int sort_merchantList = 0;

  // Only carried through the save.
  FixedArray<int, 8> depart_share;
  int rival_mode = 0;
  int rival_id = 0;
  int getNum_heart = 0;
  int spare_tmp1 = 0;
  bool spare_tmp2 = false;
};

}  // namespace game
