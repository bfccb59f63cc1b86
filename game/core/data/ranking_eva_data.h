#pragma once

#include "game/core/data/base_data.h"

namespace game {

// A step of the half-year ranking: what it asks and what it pays.
class RankingEvaData : public BaseData {
 public:
  static constexpr int REWARD_TENANT = 0;
  static constexpr int REWARD_MONEY = 1;
  static constexpr int REWARD_HEART = 2;

  int eva_income_ = 0;
  int eva_heart_ = 0;
  int eva_customer_ = 0;
  int competitor_num_ = 0;
  int reward_tenant_ = 0;
  int reward_money = 0;
  int reward_heart = 0;

 private:
  void ReadColumns(StringArrayStream& line) override;
};

}  // namespace game
