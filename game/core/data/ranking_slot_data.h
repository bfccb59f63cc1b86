#pragma once

#include "game/core/data/base_data.h"

namespace game {

// A symbol on a reel of the slot machine that draws the ranking's condition.
class RankingSlotData : public BaseData {
 public:
  static constexpr int CONDITION_ALL_FLOOR = -1;
  static constexpr int CONDITION_ONLY = 0;
  static constexpr int CONDITION_MORE = 1;
  static constexpr int CONDITION_LESS = 2;

  static constexpr int ID_FOOD = 7;
  static constexpr int ID_DAILY = 8;
  static constexpr int ID_ELECTRIC = 9;
  static constexpr int ID_BEAUTY = 10;
  static constexpr int ID_ENTERTAINMENT = 11;
  static constexpr int ID_ALL_TENANT_TYPE = 12;
  static constexpr int ID_HEART = 13;
  static constexpr int ID_MONEY = 14;
  static constexpr int ID_CUSTOMER = 15;

  int type_ = 0;  // the reel: 0 floors, 1 tenant kinds, 2 evaluations
  String name_;
  String floor_;  // "3", "B1" or empty
  int floor_condition_ = 0;
  int require_lv_ = 0;  // the ranking step from which it is on its reel

 private:
  void ReadColumns(StringArrayStream& line) override;
};

}  // namespace game
