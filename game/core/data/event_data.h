/*
 * Couples an event's fixed table columns with two progress values that go into the save. execNum_
 * counts the runs, while isExecuted_ is a flag that can be cleared without touching the count.
 * AddExeCount updates both together, and a reset clears both.
 */
#pragma once

#include "game/core/data/base_data.h"

namespace game {

// A scripted event: its condition, its actions and how often it has run.
class EventData : public BaseData {
 public:
  // These are separate bits, so a flag_ of 3 carries both.
  static constexpr int FLAG_ENABLE = 1;
  static constexpr int FLAG_EVERY_CHECK = 2;

  // The ids have gaps: 2 to 4, 6, 33 to 35, 39 and 61 to 241 have no constant here. The numbers
  // must agree with the id column of the event table, or a constant would name another record.
  static constexpr int EVENT_NEWGAME = 0;
  static constexpr int EVENT_NO_MONEY = 1;
  static constexpr int EVENT_INIT_BADBUSINESS = 5;
  // The five star ids are consecutive: star n is 6 + n, so star 3 is 9.
  static constexpr int EVENT_GET_STAR1 = 7;
  static constexpr int EVENT_GET_STAR2 = 8;
  static constexpr int EVENT_GET_STAR3 = 9;
  static constexpr int EVENT_GET_STAR4 = 10;
  static constexpr int EVENT_GET_STAR5 = 11;
  static constexpr int EVENT_SPFLOOR_BUILT = 12;
  static constexpr int EVENT_FEVER = 13;
  static constexpr int EVENT_INIT_REGI100 = 14;
  static constexpr int EVENT_ALL_REGULAR = 15;
  static constexpr int EVENT_ALL_SATISFY = 16;
  static constexpr int EVENT_NOT_ENOUGH_MONEY = 17;
  static constexpr int EVENT_NOT_ENOUGH_EVENT_BOX = 18;
  static constexpr int EVENT_NO_SALE_TENANT = 19;
  static constexpr int EVENT_NOT_ENOUGH_TENANT_NUM = 20;
  static constexpr int EVENT_DISMISS_CLERK = 21;
  static constexpr int EVENT_NO_HIREABLE_CLERK = 22;
  static constexpr int EVENT_HIREABLE_CLERK_NUM = 23;
  static constexpr int EVENT_GORRAX_UPGRADE_MAX = 24;
  static constexpr int EVENT_NOT_ENOUGH_HEART = 25;
  static constexpr int EVENT_MERCHANT_BUY_SPFLOOR = 26;
  static constexpr int EVENT_NO_CLERK = 27;
  static constexpr int EVENT_NO_AREA_SLOT = 28;
  static constexpr int EVENT_NOT_ENOUGH_DPOINT = 29;
  static constexpr int EVENT_CONQUEST_WEATHER = 30;
  static constexpr int EVENT_CONQUEST_ECONOMY = 31;
  static constexpr int EVENT_SPFLOOR_FOUND = 32;
  static constexpr int EVENT_INIT_SALE_RANKING = 36;
  static constexpr int EVENT_SALE_RANKING = 37;
  static constexpr int EVENT_ANNUAL_REPORT = 38;
  static constexpr int EVENT_NO_CUSTOMER_AREA = 40;
  static constexpr int EVENT_INIT_BUILD_VEHICLE = 41;
  static constexpr int EVENT_VIP_APPEAR = 42;
  static constexpr int EVENT_VIP_REAPPEAR = 43;
  static constexpr int EVENT_VIP_CONDITION_SUCCESS = 44;
  static constexpr int EVENT_VIP_CONDITION_FAIL = 45;
  static constexpr int EVENT_VIP_HOSPITALITY_SUCCESS = 46;
  static constexpr int EVENT_VIP_HOSPITALITY_FAIL = 47;
  static constexpr int EVENT_INIT_BUILD_TUTORIAL = 48;
  static constexpr int EVENT_COMPLETE_SPECIAL_RANKING = 49;
  static constexpr int EVENT_SALE_RANKING_LESS_THAN_100 = 50;
  static constexpr int EVENT_INIT_VEHICLE_SETTING = 51;
  static constexpr int EVENT_MAX_DEPART_RANKUP = 52;
  static constexpr int EVENT_PRESALE_FAIL = 53;
  static constexpr int EVENT_PRESALE_SUCCESS = 54;
  static constexpr int EVENT_ENDING2 = 55;
  static constexpr int EVENT_INIT_BUILT_TENANT = 56;
  static constexpr int EVENT_INIT_EVENT_BOX_FOUND = 57;
  static constexpr int EVENT_INIT_AREA_LV_MAX = 58;
  static constexpr int EVENT_BEFORE_REVIEW = 59;
  static constexpr int EVENT_AFTER_REVIEW = 60;
  static constexpr int EVENT_RIVAL_DPOINT_REWARD = 242;

  void ResetProgress() override;
  void Serialize(OutputStream& stream) override;
  void Deserialize(InputStream& stream) override;

  // Tests the count and not isExecuted_, so after two runs it stays true even when
  // ResetExecuteFlag has cleared the flag.
  bool isExecuted() const { return execNum_ > 0; }
  int execNum() const { return execNum_; }
  void AddExeCount();
  // Leaves execNum_ alone, so the total of runs survives.
  void ResetExecuteFlag() { isExecuted_ = false; }
  // Clears only this class's two progress fields; ResetProgress also resets the base's part.
  void InitData();

  // Columns.
  bool onceLimit_ = false;
  ScriptLines termsScript_;
  ScriptLines execsScript_;

  // Progress, kept in the game save.
  int execNum_ = 0;
  // Saved as a value of its own because it can't be derived from execNum_ once the flag has been
  // cleared.
  bool isExecuted_ = false;

 private:
  void ReadColumns(StringArrayStream& line) override;
};

}  // namespace game
