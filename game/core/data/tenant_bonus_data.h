#pragma once

#include "game/core/data/base_data.h"

namespace game {

// The condition of a model's tenant bonus.
class TenantBonusData : public BaseData {
 public:
  static constexpr int CONDITION_PROFIT = 0;
  static constexpr int CONDITION_CUSTOMERNUM = 1;
  static constexpr int CONDITION_HEART_NUM = 2;
  static constexpr int DURATION_ANNUALLY = -1;

  int bonusCondition_ = 0;
  int bonus_duration_ = 0;            // months
  Array<int> bonus_condition_value_;  // the target: {at bonus level 0, at bonus level 4}
  String bonusText_;

 private:
  void ReadColumns(StringArrayStream& line) override;
};

}  // namespace game
