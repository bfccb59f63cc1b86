#pragma once

#include <cstdint>
#include <memory>

#include "game/core/prelude.h"

namespace fw {
class InputStream;
class OutputStream;
}  // namespace fw

namespace game {

class ChipModelData;
class CustomerData;
class SaleData;
class Tenant;
class TenantData;
using TenantDataPtr = std::shared_ptr<TenantData>;

// The economy of one built shop or facility: its working parameters, stock, accounts, level, bonus
// and service slots.
class TenantData {
 public:
  static constexpr int ITEM_MAX = 5;  // service slots
  static constexpr int MAX_BONUS_LV = 5;
  static constexpr int USER_NONE = -1;
  static constexpr int MAX_USERSPACE = 9;

  enum : int {
    PID_QUALITY,
    PID_TOPIC,
    PID_INCOME,
    PID_UPKEEP,
    PID_STOCKMAX,
    PID_BONUS,
    PID_HEART_GAUGE,
    PID_MAX
  };
  static constexpr FixedArray PID_STR{"品質", "評判",  "価格",   "維持費",
                                      "在庫", "ﾎﾞｰﾅｽ", "ハート", "MAX"};

  enum : int {
    BONUSP_QUALITY,
    BONUSP_TOPIC,
    BONUSP_INCOME,
    BONUSP_UPKEEP,
    BONUSP_STOCKMAX,
    BONUSP_BONUS,  // not yet allocated
    BONUS_HEART_GAUGE,
    BONUSP_MAX
  };
  enum : int { TBONUSINFO_ADDMODE_ADD, TBONUSINFO_ADDMODE_PARSENT };

  enum : int {
    FLG_OPEN = 1 << 0,  // the opening celebration
    FLG_TOPIC_BONUS = 1 << 1,
    FLG_HEART_GAUGE = 1 << 2,
    FLG_SLOT_GAUGE = 1 << 3,
    FLG_ON_SALE = 1 << 4,
    FLG_BONUS_LV_UP = 1 << 5,
    FLG_INOUT = 1 << 6,
    FLG_PRE_SALE = 1 << 7,
    FLG_RESTOCK = 1 << 8,
    FLG_GET_HEART = 1 << 9,
    FLG_QUALIFY_RANKING = 1 << 10,
    FLG_CHECK_PROFIT = 1 << 11
  };

  // How customers use a shop, where they go inside it and for how many ticks.
  enum : int {
    TENANT_USESPACE_DIRECT,
    TENANT_USESPACE_BUYITEM,
    TENANT_USESPACE_DINNER,
    TENANT_USESPACE_TOILET,
    TENANT_USESPACE_REST,
    TENANT_USESPACE_PLAY,
    TENANT_USESPACE_REFRESH,
    TENANT_USESPACE_PAYFIRST,
    TENANT_USESPACE_EXCEPTION
  };
  enum : int {
    GOALPOS_TENANTUSE_BUYITEM,
    GOALPOS_TENANTUSE_PRIREGI,
    GOALPOS_TENANTUSE_REGI,
    GOALPOS_TENANTUSE_DINNER,
    GOALPOS_TENANTUSE_TOILET,
    GOALPOS_TENANTUSE_TOILET_MAIN,
    GOALPOS_TENANTUSE_REST,
    GOALPOS_TENANTUSE_USABLE_POS,
    GOALPOS_TENANTUSE_GET_IN,
    GOALPOS_TENANTUSE_GET_OUT,
    GOALPOS_TENANTUSE_POOL_STAIR,
    GOALPOS_TENANTUSE_POOL_STAY,
    GOALPOS_TENANTUSE_POOL_FLOOR,
    GOALPOS_TENANTUSE_SKI_PREPARE,
    GOALPOS_TENANTUSE_SKI_IN,
    GOALPOS_TENANTUSE_SKI_OUT,
    GOALPOS_PORTAL_OUT,
    GOALPOS_PORTAL_DOWN,
    GOALPOS_SHIP_OUT,
    GOALPOS_SHIP_DOWN,
    GOALPOS_TENANTUSE_BATTING_REGI
  };
  static constexpr int MAXTIME_GETITEMDIRECT = 10;
  static constexpr int MAXTIME_GETITEM = 22;
  static constexpr int MAXTIME_OPEN_CLOSE_DOOR = 30;
  static constexpr int MAXTIME_TEATIME = 56;
  static constexpr int MAXTIME_STAY = 60;
  static constexpr int MAXTIME_POOL = 36;
  static constexpr int MAXTIME_REST = 35;
  static constexpr int MAXTIME_ROTATE = 30;

  // By width - 1: the standing points, and the line they lie on in percent of the width.
  static constexpr FixedArray NUM_USEPOINT{1, 2, 4, 4, 4, 4, 4, 4};
  static constexpr auto USEPOINT_LINE_LEFT = FixedArray<int, 8>::Filled(50);
  static constexpr auto USEPOINT_LINE_RIGHT = FixedArray<int, 8>::Filled(80);
  // By kind of use; the last two items bound the number of things bought.
  static constexpr FixedArray<FixedArray<int, 4>, 6> TUSE_PARAM{
      {{1, 6, 1, 4}, {1, 6, 1, 4}, {1, 6, 1, 1}, {1, 6, 1, 4}, {1, 6, 1, 1}, {1, 6, 1, 4}}};

  using Report = FixedArray<FixedArray<int, 12>, 2>;  // [this year, last year][month]

  explicit TenantData(Tenant& origin);

  // Gives a moved shop's new record what the old one has earned.
  static void Copy(const TenantData& from, TenantData& to);

  ChipModelData& Model() const;
  bool Check(int flags) const { return (flag_ & flags) != 0; }

  // Parameters (tenant_data_params.cpp). With `newFacility` the shop shows its bonus effect when
  // that facility is the first of its model on the floor.
  void SetParamData(const TenantData* newFacility = nullptr);
  int GetQuality(bool capped = true) const { return Shown(quality, capped); }
  int GetTopic(bool capped = true) const { return Shown(topic, capped); }
  int GetIncome(bool capped = true) const { return Shown(income, capped); }
  int GetUpkeep(bool capped = true) const { return Shown(upkeep, capped); }
  int GetStock_max(bool capped = true) const { return Shown(stock_max, capped); }
  int GetHeartGauge(bool capped = true) const { return Shown(heart, capped); }
  void SetQuality(int value) { quality = value; }
  void SetTopic(int value) { topic = value; }
  void SetIncome(int value) { income = value; }
  void SetUpkeep(int value) { upkeep = value; }
  void SetStock_max(int value) { stock_max = value; }
  void SetHeartGauge(int value) { heart = value; }

  // Business.
  void Build_initParam();
  // A tick of business. The store asks the hour once a tick for all its shops.
  void Update();
  void Update(bool closingTime);
  void Update_month();
  void Update_year();
  void Proc_income(int amount);
  void Proc_upkeep();
  void CntCustomer();
  int GetMonthProfit() const;
  int GetReportYear(int year) const;
  const SaleData* RunningSale() const;  // or null
  int GetHeartReward() const;           // hearts for a full gauge

  // Growth.
  void ChBonus_LvUp(int conditionType, int progress);
  void Tenant_lvUp();
  int GetRequireDPoint() const;
  // What the current bonus level pays: hearts, D-points or popularity points.
  int BonusReward() const;
  void UpPoint_slotReleaseByHobby(const CustomerData& customer);
  void UpPoint_slotRelease(int points);
  bool ChSlotRelease() const;
  void Clik_slotRelease();
  bool ChAllService() const;

  // The save record (tenant_data_save.cpp).
  void Serialize(OutputStream& out) const;
  void Deserialize(InputStream& in);

  Tenant* parent = nullptr;  // the origin cell
  int flag_ = 0;
  int number_shop = -1;  // among the shops of its model
  int tenant_lv = 0;     // from 0
  int tenant_numCustomer = 0;
  FixedArray<int, BONUSP_MAX> tenant_bonusParam;

  int quality = 0;
  int serving = 0;
  int topic = 0;
  int romance = 0;
  int income = 0;  // the price of one item
  int upkeep = 0;
  int stock_max = 0;
  int stock = 0;
  int heart = 0;  // the size of the heart gauge
  int bonus_num = 0;
  int64_t flg_spFloor = 0;     // a bit for each special floor it belongs to
  int64_t flg_equipBonus = 0;  // a bit for each facility that lends it topic

  Report report_month_plus;
  Report report_month_minus;
  Report report_month_heart;
  Report report_month_customer;
  int monthly_profit_cnt = 0;  // profitable months in a row

  int num_serviceEquip = 0;
  FixedArray<int, ITEM_MAX> service_id = FixedArray<int, ITEM_MAX>::Filled(-1);
  FixedArray<bool, ITEM_MAX> service_onOff;
  FixedArray<int, ITEM_MAX> service_challengeNum;
  FixedArray<int, ITEM_MAX> service_challenge_points;
  int service_knowhow = 0;
  int slot_Lv = 0;        // open slots
  int slot_release = 0;   // a bit for each slot whose service has been introduced
  int slot_new_mark = 0;  // a bit for each slot not yet looked at
  int slot_point = 0;
  int slot_point_old = 0;
  int slotPoint_gauge_cnt = 0;

  int open_cnt = 0;
  int bonus_cnt = 0;
  int heart_value = 0;
  int heart_value_old = 0;
  int heart_gauge_cnt = 0;

  int saleId_ = 0;
  int sale_duration_cnt = 0;
  int sale_effect_cnt = 0;
  int saleTopicOffset = 0;
  int saleQualityOffset = 0;
  int saleIncomeOffset = 0;
  int saleStockOffset = 0;
  int saleUpkeepOffset = 0;

  int bonus_lv = -1;           // -1 when the model has no bonus
  int bonus_duration_cnt = 0;  // months left
  int bonus_value = 0;

  int regiUseCustomerId = USER_NONE;
  FixedArray<int, MAX_USERSPACE> userSpace = FixedArray<int, MAX_USERSPACE>::Filled(USER_NONE);

 private:
  static int Shown(int value, bool capped);

  void UpdateOnBusiness(bool closingTime);
  void UpdateOffBusiness(bool closingTime);
  void UpdateSale();
  void UpdateProfitStreak(bool closingTime);
  void CountDownBonusWindow();
  void ReleaseUsers();
};

}  // namespace game
