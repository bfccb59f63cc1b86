#pragma once

#include "game/core/data/base_data.h"

namespace game {

class Character;

// A residential area. It decides when one of its customers sets out for the store, which one,
// and how many come along.
class AreaData : public BaseData {
 public:
  static constexpr int AREA_ID_NONE = -1;
  static constexpr int AREA_ID_HOUSE = 0;
  static constexpr int AREA_ID_DEPART = 1;
  static constexpr int AREA_ID_OFFICE = 2;
  static constexpr int AREA_ID_PARK = 3;
  static constexpr int AREA_ID_DESERT = 4;
  static constexpr int AREA_ID_SPACE = 5;
  static constexpr int AREA_ID_FUTURE = 6;
  static constexpr int AREA_ID_ANOTHER_WORLD = 7;
  static constexpr int AREA_ID_MAX = 8;

  static constexpr int TASK_STATE_INIT = -1;
  static constexpr int TASK_STATE_NONSELECT = 0;
  static constexpr int TASK_STATE_ACTING = 1;
  static constexpr int TASK_STATE_CLEAR = 2;

  static constexpr int EVENT_ID_ELSE = 0;
  static constexpr int EVENT_ID_BUILD = 1;
  static constexpr int EVENT_ID_WEATHER = 2;
  static constexpr int EVENT_ID_BUSINESS = 3;
  static constexpr int EVENT_ID_TENANT = 4;
  static constexpr int EVENT_ID_EXPAND = 5;

  static constexpr int AREA_SLOT_NONE = -1;
  static constexpr int MAX_VEHICLE = 3;
  static constexpr int MAX_AREA_LV = 9;
  static constexpr int NUM_APARTMENTS = 4;

  void NewGame() override;
  void ResetProgress() override;
  void Serialize(OutputStream& stream) override;
  void Deserialize(InputStream& stream) override;

  // Recomputes the arrival interval from the store's state.
  void SetAppearRate();
  // One tick of the countdown, in normal time and in a fever. Gives whoever arrives, or null.
  Character* Proc_appearCnt();
  Character* Proc_appearCntFeverVer();
  // One arrival attempt. Gives the customer who comes, or null.
  Character* Appear();
  // The chance in percent that a picked customer really comes. It may be negative.
  int GetAppearRate(const Character& h) const;
  // Sends the companions of a customer who has just arrived.
  void AddDuplicateCharacterNum(const Character& chara);
  // How many discovered customers of this area still have a visit left this month.
  int GetNowAppearNum() const;
  void SetNumCustomer();
  // One point of experience, earned when a customer arrives by one of the area's vehicles.
  void AddAreaXP();
  int XPForNextLevel() const;

  // Hooks of the simulation; an area has nothing to do in them.
  void Update(int64_t /*elapsedTime*/ = 0) {}
  void Update_week() {}

  // Columns.
  String name_;
  Array<int> base_appearRate_;  // arrival interval in ticks: {worst store, best store and fever}
  Array<int> levelUpRate;       // experience for the next level: {at level 0, at the top level}
  String explain_;

  // Progress, kept in the game save.
  Array<int> apart_img_id = Array<int>(NUM_APARTMENTS);
  int task_lv = 0;
  int task_index = 0;
  int task_state = 0;
  int task_restCnt = 0;
  int appear_cnt = 0;   // ticks since the last arrival attempt
  int appear_rate = 0;  // ticks between arrival attempts
  int step_rain = 0;
  int step_business = 0;
  int area_lv = 0;
  int area_gauge_value = 0;
  Array<int> vehicle_slot_addressX = Array<int>(MAX_VEHICLE);  // AREA_SLOT_NONE when empty
  Array<int> vehicle_slot_addressY = Array<int>(MAX_VEHICLE);
  int requiredXP = 0;
  int num_customer = 0;
  int num_regular = 0;
  int appearRate_eva_departTopic = 0;
  int appearRate_eva_business = 0;
  int appearRate_eva_popular = 0;
  int appearRate_eva = 0;
  float appearRate_weatherMulti = 0;

 private:
  void ReadColumns(StringArrayStream& line) override;
  // The progress fields in their saved order.
  auto SavedFields();
};

}  // namespace game
