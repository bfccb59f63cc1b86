#pragma once

#include "game/core/data/base_data.h"

namespace game {

// A rival store that may open next door.
class RivalData : public BaseData {
 public:
  static constexpr int DIFFICULTY_EASY = 0;
  static constexpr int DIFFICULTY_NORMAL = 1;
  static constexpr int DIFFICULTY_HARD = 2;

  static constexpr int SPECIALTY_INCOME = 0;
  static constexpr int SPECIALTY_QUALITY = 1;
  static constexpr int SPECIALTY_TOPIC = 2;

  int difficulty_ = 0;
  String explain_;
  int specialty_ = 0;
  int share_customer_ = 0;  // percent of the customers that it takes
  int strong_area_ = 0;     // whose customers it takes first; -1 for none

 private:
  void ReadColumns(StringArrayStream& line) override;
};

}  // namespace game
