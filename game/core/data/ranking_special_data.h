#pragma once

#include "game/core/data/base_data.h"

namespace game {

// A level of the special ranking. Either of its two conditions completes it.
class RankingSpecialData : public BaseData {
 public:
  // A result counts when the place is the rank or better (GREATER), or the rank or worse (LESS).
  static constexpr int CONDITION_GREATER = 0;
  static constexpr int CONDITION_LESS = 1;

  static constexpr int REWARD_TENANT = 0;
  static constexpr int REWARD_MONEY = 1;
  static constexpr int REWARD_HEART = 2;
  static constexpr int REWARD_DPOINT = 3;

  int condition_1_rank_ = 0;
  int condition_1_specific_ = 0;
  int condition_1_complete_num_ = 0;
  int condition_2_rank_ = 0;
  int condition_2_specific_ = 0;
  int condition_2_complete_num_ = 0;
  int reward_type_ = 0;
  int rewardId_ = 0;
  int reward_value_ = 0;

 private:
  void ReadColumns(StringArrayStream& line) override;
};

}  // namespace game
