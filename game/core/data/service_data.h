#pragma once

#include "game/core/data/base_data.h"

namespace game {

// A service that a shop can introduce, and what it adds to the shop while it is on.
class ServiceData : public BaseData {
 public:
  static constexpr int KIND_NORMAL = 0;
  static constexpr int KIND_LOVE = 1;
  static constexpr int KIND_SPEND = 2;
  static constexpr int KIND_ATTACK = 3;
  static constexpr int KIND_LIMIT = 4;

  static constexpr int SERVICE_ID_NONE = -1;
  static constexpr int FLAG_INIT = 1;
  static constexpr int HIGHQUALITYITEM_ID = 0;
  static constexpr int RATE_GETHQITEM = 15;

  String name_;
  int kind_ = 0;
  int quality_ = 0;
  int topic_ = 0;
  int serving_ = 0;
  int romance_ = 0;
  int income_ = 0;
  int upkeep_ = 0;
  int stockMax_ = 0;
  int buy_price_ = 0;
  String explain_;
  int challenge_cost_ = 0;  // hearts
  int challenge_difficult_ = 0;
  int flag_ = 0;  // the service's own word; it hides the base's, which stays 0
  int reward_money_ = 0;

 private:
  void ReadColumns(StringArrayStream& line) override;
};

}  // namespace game
