#pragma once

#include "game/core/data/base_data.h"

namespace game {

// A type of sale that the player places on shops.
class SaleData : public BaseData {
 public:
  static constexpr int PATTERN_ALL = 0;
  static constexpr int PATTERN_PLUS = 1;
  static constexpr int PATTERN_CROSS = 2;

  // Kinds of season bonus.
  static constexpr int SB_DPOINT = 0;
  static constexpr int SB_SERVICE = 1;
  static constexpr int SB_INCOME = 2;
  static constexpr int SB_TOPIC = 3;
  static constexpr int SB_QUALITY = 4;
  static constexpr int SB_STOCK = 5;
  static constexpr int SB_HEART = 6;
  static constexpr int SB_UPKEEP = 7;
  static constexpr int SB_LVUP = 8;

  // The translated label of the season bonus.
  String GetSeasonBonusText() const;
  // True in the sale's season.
  bool CheckSeasonBonus() const;

  String name_;
  String res_;
  int img_ = 0;
  int pattern_ = 0;
  int topic_ = 0;
  int quality_ = 0;
  int income_ = 0;  // price cut in percent
  int stock_ = 0;
  int fever_ = 0;  // popularity points for each shop put on sale
  int dPoint_ = 0;
  int season_id_ = 0;
  int season_bonus_type_ = 0;
  int season_bonus_ = 0;

 private:
  void ReadColumns(StringArrayStream& line) override;
};

}  // namespace game
