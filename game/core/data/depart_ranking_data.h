#pragma once

#include "game/core/data/base_data.h"

namespace game {

// What the store must achieve to leave one of its levels.
class DepartRankingData : public BaseData {
 public:
  static constexpr int CONDITION_SALES = 0;
  static constexpr int CONDITION_TENANT_NUM = 1;
  static constexpr int CONDITION_QUEST_COMPLETE = 2;
  static constexpr int CONDITION_REGULAR_CUSTOMER = 3;
  static constexpr int CONDITION_SP_FLOOR = 4;
  static constexpr int CONDITION_TENANT_MAX_LV = 5;
  static constexpr int CONDITION_SATISFY_CUSTOMER = 6;
  static constexpr int CONDITION_VIP = 7;
  static constexpr int CONDITION_EVENT = 8;
  static constexpr int CONDITION_RIVAL = 9;
  static constexpr int CONDITION_ALL_TENANT_LV = 10;
  static constexpr int CONDITION_MAX = 11;

  // The kind and the value of condition 0, 1 or 2; -1 for any other index.
  int GetConditionType(int index) const;
  int GetConditionValue(int index) const;

  int condition1_ = 0;
  int condition1_value_ = 0;
  int condition2_ = 0;
  int condition2_value_ = 0;
  int condition3_ = 0;
  int condition3_value_ = 0;
  int condition_tenantId_ = 0;  // a model that must stand in the store

 private:
  void ReadColumns(StringArrayStream& line) override;
};

}  // namespace game
