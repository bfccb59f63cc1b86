#pragma once

#include "game/building/address.h"

namespace game {

// A customer or a clerk on the move.
class Character {
 public:
  bool flg_exist = false;
  Address address;
  int inTenant_buyIndex = 0;  // items taken in the shop it is using
  int wait_elevatorOut = 0;   // ticks before it steps out of an open elevator
};

}  // namespace game
