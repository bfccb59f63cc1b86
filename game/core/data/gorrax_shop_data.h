#pragma once

#include "game/core/data/base_data.h"

namespace game {

// A way to expand the store, with its prices.
class GorraxShopData : public BaseData {
 public:
  static constexpr int ID_EXPAND_GROUND = 0;
  static constexpr int ID_EXPAND_HOUSENUMBER = 1;
  static constexpr int ID_EXPAND_UNDERGROUND = 2;

  String itemName_;
  String res_;
  int img_ = 0;
  String description_;
  Array<int> cost_;
  int mainCost_ = 0;  // base price of one step
  int addition_ = 0;  // added for each step already built

 private:
  void ReadColumns(StringArrayStream& line) override;
};

}  // namespace game
