#pragma once

#include "game/core/data/base_data.h"

namespace game {

// A step of the monthly sales-bonus ladder.
class SalesBonusData : public BaseData {
 public:
  static constexpr int REWARD_MONEY = 0;
  static constexpr int REWARD_HEART = 1;
  static constexpr int REWARD_DPOINT = 2;

  int targetSales_ = 0;
  int reward_type_ = 0;
  int reward_value_ = 0;

 private:
  void ReadColumns(StringArrayStream& line) override;
};

}  // namespace game
