#pragma once

#include "game/core/data/base_data.h"

namespace game {

// A notable person who makes requests and introduces customers, but never shops.
class SpecialCustomerData : public BaseData {
 public:
  // Added to the id where one number must tell special customers from ordinary ones.
  static constexpr int ID_OFFSET = 1000;

  String name_;
  String res_;
  int img_ = 0;

 private:
  void ReadColumns(StringArrayStream& line) override;
};

}  // namespace game
