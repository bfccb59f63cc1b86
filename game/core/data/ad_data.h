#pragma once

#include "game/core/data/base_data.h"

namespace game {

// An advertisement: its cost, whom it targets and the bonuses it gives them.
class AdData : public BaseData {
 public:
  static constexpr int ADVER_TIRASHI = 0;
  static constexpr int ADVER_NET = 1;
  static constexpr int ADVER_CAR = 2;
  static constexpr int ADVER_BALOON = 3;
  static constexpr int ADVER_TV = 4;

  // Indexes of bonus_param.
  static constexpr int BONUS_BUYNUM = 0;
  static constexpr int BONUS_HASHIGO_RATE = 1;
  static constexpr int BONUS_APPEAR_RATE = 2;
  static constexpr int BONUS_SPEED = 3;
  static constexpr int BONUS_HEART_GAUGE = 4;
  static constexpr int BONUS_CAN_COME = 5;
  static constexpr int BONUS_DUPLICATE = 6;
  static constexpr int BONUS_MAX = 7;

  static constexpr int GENDER_ALL = -1;
  static constexpr int GENDER_MALE_ONLY = 0;
  static constexpr int GENDER_FEMALE_ONLY = 1;

  static constexpr int AGE_ALL = -1;
  static constexpr int AGE_KID_ONLY = 0;
  static constexpr int AGE_ADULT_ONLY = 1;
  static constexpr int AGE_SENIOR_ONLY = 2;

  static constexpr int ICON_SIZE = 32;

  String name_;
  Array<int> business_value_;  // monthly popularity points, by business grade
  int upkeep_ = 0;             // per month
  int appear_lv_ = 0;          // store level from which it is offered
  int adIcon_id_ = 0;
  int gender_condition_ = 0;
  int age_condition_ = 0;
  Array<int> bonus_param;

 private:
  void ReadColumns(StringArrayStream& line) override;
};

}  // namespace game
