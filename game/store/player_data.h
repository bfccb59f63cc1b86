#pragma once

#include <optional>

#include "game/core/singleton.h"
#include "game/store/define.h"
#include "game/store/elapsed_time.h"
#include "game/store/store_flags.h"
#include "game/store/store_notice.h"
#include "game/store/store_state.h"

namespace fw {
class InputStream;
class OutputStream;
}  // namespace fw

namespace game {

class ClerkData;
class CustomerData;

// The player's store, apart from its building and the people in it: the state of `StoreState` and
// the rules over it. Each group of operations has a source file of its own.
class PlayerData : public StoreState, public StoreFlags, public Singleton<PlayerData> {
 public:
  // Times of day, as week x 100 + percent of the week.
  static constexpr int RETURNHOUR_LINE = 265;
  static constexpr int RETURNHOUR_ENTRANCE = 300;
  static constexpr int RETURNHOUR = 325;
  static constexpr int REPORTHOUR = 345;
  static constexpr int REPORTRANKING = 399;

  enum : int { SEASON_SPRING, SEASON_SUMMER, SEASON_AUTUMN, SEASON_WINTER };
  enum : int { WEATHER_SUN, WEATHER_CLOUD, WEATHER_RAIN, WEATHER_SNOW };
  enum : int { BUSINESS_WORST, BUSINESS_LOW, BUSINESS_NORMAL, BUSINESS_HIGH, BUSINESS_BUBBLE };
  enum : int { MIDDLEWINDOW_MODE_REPORT, MIDDLEWINDOW_MODE_SALE };
  enum : int { CONDITION_FLOOR, CONDITION_KIND, CONDITION_MEASURE };  // of the ranking condition
  enum : int {                                                        // what earns popularity
    SALEPID_BUILDTENANT,
    SALEPID_DESTRUCT,
    SALEPID_REGULAR,
    SALEPID_SALE,
    SALEPID_SPFLOOR,
    SALEPID_AREACONST,
    SALEPID_MONTH,
    SALEPID_REGULARBONUS,
    SALEPID_USETENANT,
    SALEPID_ADVERTISE,
    SALEPID_EVENT,
    SALEPID_TENANT_BONUS
  };

  static constexpr int CLERK_ID_NONE = -1;
  static constexpr int MAX_CLERK_BF = 4;
  static constexpr int COVER_FLOOR = 4;
  static constexpr int INIT_SAME_TIME = 1;
  static constexpr int FEVER_TIME = 900;
  static constexpr int FEVER_ENDANIME = 350;
  static constexpr int MAX_SHOW_BALANCE_FRAME = 120;
  static constexpr int MAX_SHOW_QUALITYLVUP_FRAME = 60;
  static constexpr int MAX_EF_SALENUM = 15;
  static constexpr int DEPART_EFPUP_DIS = 80000;
  static constexpr FixedArray DEPART_EFPUP_TIME{5, 9, 15, 31};
  static constexpr FixedArray BUSINESS_NEXTRANK_RATE{7, 19, 59, 84, 100};
  static constexpr FixedArray NOWWEATHER_RATE{70, 20, 10};
  static inline FixedArray<int, 4> WEATHER_SPEED{0, 30, 12, 30};  // the debug menu tunes it
  static constexpr FixedArray middleWindow_animeTime{20,  40,  90,  91,  150, 151, 210,
                                                     211, 231, 251, 300, 10,  95};
  static constexpr FixedArray businessText{"大不況", "不景気", "通常", "好景気", "バブル"};
  static constexpr FixedArray BUSINESS_COMMENT{
      Define::BUSINESS_COMMENT_WORST, Define::BUSINESS_COMMENT_BAD, Define::BUSINESS_COMMENT_NORMAL,
      Define::BUSINESS_COMMENT_GOOD, Define::BUSINESS_COMMENT_BUBBLE};

  struct FloorRange {
    int first = 0;
    int last = 0;
  };

  // 100 divided by the number of models of each kind. It follows the master data, not the game.
  FixedArray<float, KIND_COUNT> tenantKind_rate;

  // Starting a game, and discoveries (player_data.cpp).
  void Reset();  // back to the state after boot
  void NewGame();
  void SetTenantKindRate();
  void SetTenantData(const TenantDataPtr& tenant);
  void RemoveTenantData(const TenantDataPtr& tenant);
  void DiscoverTenant(const ChipModelData& model);
  void DiscovertCustomer(const CustomerData& customer);
  void DiscoverClerk(const ClerkData& clerk);
  void SetFlgStore(int modelId) { chipModel_store[modelId] = true; }
  void SetFlgSpFloor(int spFloorId) { spFloor_store[spFloorId] = true; }
  void SetFlgItem(int itemId) { item_store[itemId] = true; }
  void SetMenuNewFlag(int menuId);
  void CntCustomerAllTime() { ++numCustomer_allTime; }
  void CntLostItem() { ++num_lostItem; }

  // The store's day (player_data_clock.cpp).
  static int GetSeason(int month);
  static bool ChReturnHour();
  static bool ChReturnHour(int week, int tickOfWeek);
  static bool ChReturnHour_entrance();
  static bool ChLineReturnHour();
  static bool ChAnnualReport();
  static bool ChRankingReport();

  // Ticks, weeks, months and years (player_data_update.cpp).
  void Update(int elapsed);
  void Update_chEvent();
  void Update_chEventNext();
  void Update_ef();
  void Update_year();
  void Update_month();
  void Update_week();
  void Ch_SaleBattle(int nowMonth);  // the month counted from 1
  // The player has seen the battle's result: the gauge starts again from nothing.
  void CloseSaleBattle();
  // An event has cost the store money: it is taken and booked among the month's other costs.
  void PayEventLoss(int amount);
  void SetDapartData();
  void GetCustomerQualityLvUpReward();

  // Popularity, fever and the balance of kinds (player_data_popularity.cpp).
  int GetFeverPoint() const;
  int Cal_departSalePoint(int action, int param = 0);
  int GetInitDepartPopularPoint() const;
  void UpdateFever();
  void UpdateBGM();
  void Regist_departEfPUp(int points);
  void Update_departEfPUp();
  void SetTenantBalancePoint();
  void InitShowBalanceGauge(int kind, float change);

  // Business climate, weather and advertisements (player_data_climate.cpp).
  static int BusinessLevelOf(int businessValue);
  int GetBusinessLevel() const { return BusinessLevelOf(business_value); }
  void Update_business();
  void SetBusinessValue_middleWindow();
  void Update_priMiddleWindow();
  // The month's report lasts until the month changes: longer once the ranking has a page in it.
  int MonthlyReportLength() const;
  void ChangeWeather();
  void SetNowWeather();
  int GetMonthlyCustomerComeLeft() const;
  void SetMonthlyCustomerComeLeft();
  void UpdateMonthlyAdvertiseBonus();

  // The income report and the ladder of sales targets (player_data_reports.cpp).
  void AddReportMonthPlus(int value, int category, bool countsAsBenefit);
  void AddReportMonthMinus(int value, int category, bool countsAsBenefit);
  int GetMonthIncome(int category, int monthsAgo = 0) const;  // at most twelve months ago
  int GetMonthProfit(int month) const;                        // of this year, over all categories
  bool Ch_SalesBonus() const;
  int GetSaleBonusLvUp() const;
  void GetSalesBonusReward();

  // Questions about the shops and customers (player_data_queries.cpp).
  int GetTenantNum(int modelId) const;
  std::optional<Vector<TenantDataPtr>> GetTenantDataListByID(int modelId) const;  // none: no shops
  int GetTenantMaxLv(int modelId) const;  // counted from 1; -1 for any model
  int GetTotalTenantLv() const;
  int GetTotalSoldout() const;
  int GetTotalNoRoadNum() const;
  int GetTotalTenantOnSale() const;
  int GetTotalSpFloorNum() const;
  int GetTotalDistinctTenant() const;
  int GetNumberShop(int modelId) const;
  bool ChTenantExistDepart(int modelId) const;
  bool ChExistModel(int modelId) const;
  bool CheckTenantCompleteCondition(int modelId, int value, int condition) const;
  int GetAllTenantIncome(int month) const { return GetAllTenantIncome(THIS_YEAR, month); }
  int GetAllTenantIncome(int year, int month) const;
  TenantDataPtr GetTopTenantOfYear() const;
  void SetCompatSPTenantIdList(int modelId);
  int GetDiscoverCustomerNum(int areaId) const;
  int GetTotalFindCustomer() const;
  int GetTotalRegularCustomer() const;
  int GetTotalSatisfyCustomer() const;
  int GetTotalRegOrSatCustomer() const;
  int GetAvailableSaleNum() const;
  Vector<CustomerData*> GetFoundCustomers() const;  // in id order, without the clerks' body

  // The store's extent, facilities and clerks (player_data_floors.cpp).
  static int GetDepartStartAddress();
  static int GetDepartEndAddress();
  static CellArea GetDepartArea();
  static void ExpandDepart(int expandType);
  int GetCurrentMaxHouseNumber() const;
  int GetCurrentMaxGroundFloor() const;
  int GetCurrentMaxUndergroundFloor() const;
  int GetEntranceNum() const;
  void CalNumDepartObj();
  void CreateEquipBuildV();
  ChipModelData& GetEquipBuildModel(int index) const;
  int GetEquipBuildIndex(const ChipModelData& model) const;
  int GetClerkIdFromFloor(int floor) const;
  static FloorRange GetClerkWorkFloor(int group);
  void UpdateHireableClerk();
  int GetCandidateListSize(bool withEmployed);

  // Rank-up (player_data_rank_up.cpp).
  const FixedArray<bool, 4>& Ch_monthRankUp(int year, int month);
  bool ChDepartRankUpCondition(int index, int year, int month);
  void DepartRankUp();  // the talks open above the screen that asked for it

  // The half-year ranking (player_data_ranking.cpp).
  String GetRankingCondition() const;
  static String GetConditionFloorText(int slotId);
  static int GetConditionFloor(const String& floorText);
  int GetConditionKind() const;
  std::optional<Vector<TenantDataPtr>> GetQualifyRankingTenant() const;
  bool Ch_TenantRankingQualify(const TenantData* tenant) const;
  void ResetTenantQualifyFlag();
  // Marks the shops that the drawn condition counts, as its window closes.
  void MarkQualifyingShops();
  // Draws the next half-year's condition by the game's chance: a floor, a kind of shop and a
  // measure among the symbols that the ranking step allows. Hearts are measured only for
  // entertainment. Throws when a reel has nothing to draw.
  void DrawNextRankingCondition();
  // The half-year's result, as its window opens: the store takes the place that its sales have
  // earned. The window's life keeps the time of the result's rules, as the report's pages do.
  void OpenSaleRanking();
  // The place has been shown: it counts towards the goal of the special ranking.
  void CountRankingPlace() const;
  // The half-year's result has been shown and its prize handed over: a first place climbs a step
  // of the ladder, while it has shops to win, and counts as a win. Then the next condition is
  // drawn.
  void CloseSaleRanking();
  // The result's window has gone: a first place that the debug menu forced held for that result.
  void EndForcedRankingWin();
  // The draw of the next condition has been seen: the place just taken becomes the previous one.
  // A store that has never been ranked starts from the last place of its field.
  void CarryOverRankingPlace();
  int GetCurrentRankingConditionValue() const;
  int GetRequireRankingConditionValue() const;
  String GetCurrentConditionTotalText() const;
  int GetDepartRanking() const;
  int GetDepartRankingPrice(int rank) const;

  // The rival's share of the customers (rival.cpp).
  void SetCustomerInRivalDepart();

  // Build allowances, the special shop and unlocks (player_data_unlocks.cpp).
  void AddTenantBuildableNum(int modelId, int copies);

  // What is owed until its notice closes (player_data_owed.cpp). Copies of a shop that the store
  // has earned or bought wait for the notice of the gain, so that it tells of the model as the
  // store knew it before. The amount that an event's message carries is paid, taken or added to
  // the store's popularity as the message closes. A service's reward money is paid, and booked
  // with the month's other income, as the window of the attempt that released it closes.
  void OweTenantCopies(int modelId, int copies);
  void HandOverTenantCopies(int modelId);  // the oldest copies owed of the model, if any
  StoreNotice OweMessageAmount(int messageId, int amount);  // the notice that hands it over
  void HandOverMessageAmount(int messageId);                // the oldest owed through it, if any
  void OweServiceReward(int serviceId, int money);
  void HandOverServiceReward(int serviceId);  // the oldest reward owed of the service, if any
  void Ch_MerchantStore();
  void Ch_NewMerchantTenant();
  int GetNewMerchantTenantNum() const;
  int GetBuyableMerchantTenant() const;
  void ch_BuyableSpFloor();
  int GetTotalNewAd() const;
  void UnlockMenu(int menuId, bool popup);
  int GetNewTenantNum() const;
  void CreateSecondGameParam();

  // What the screens show of the store and save with it (player_data_shown.cpp): the month-end
  // window, the timers of the gauges that fade out, the flag words of what is shown once, the
  // menus' "new" marks and the lists' orders.
  void OpenMiddleWindow(int mode);
  int AdvanceMiddleWindow();  // one tick; the tick reached
  void SkipMiddleWindowTo(int tick);
  void CloseMiddleWindow();
  void AgeBalanceGauge();       // one tick of the gauge's life; it hides at the end
  void AgeQualityLvUpReward();  // one tick of the first card's life; the next follows it
  void CountBattlePointsShown();
  void HideAddedFeverPoints();
  void SetSkyDarkness(int darkness);
  // Sets the bit in the word; true when it was still clear.
  bool FirstTimeShown(ShownOnce word, int bit);
  void MarkShown(ShownOnce word, int bit) { FirstTimeShown(word, bit); }
  void ClearNewMark(int mark);
  void CountNewTenants();
  void SetCustomerListSort(int sort);
  void SetMerchantListSort(int sort);

  // The save block (player_data_save.cpp). Reading throws unless the block fits exactly.
  void Serialize(OutputStream& out) const;
  void Deserialize(InputStream& in);

 private:
  void SizeTablesByMasterData();
};

}  // namespace game
