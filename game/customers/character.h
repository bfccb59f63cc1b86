#pragma once

#include "game/building/address.h"

namespace game {

class CustomerData;

// A customer or a clerk on the move.
class Character {
 public:
  // Readies a pool slot for a new appearance, once c_data and c_data_id are set.
  void SetBaseData();
  void AddCommandEntranceInDepart(int goalX, int goalY, int speed);

  CustomerData* c_data = nullptr;
  int c_data_id = 0;
  bool flg_inDepart = false;
  Address goal_address;
  bool flg_exist = false;
  Address address;
  int inTenant_buyIndex = 0;  // items taken in the shop it is using
  int wait_elevatorOut = 0;   // ticks before it steps out of an open elevator
};

}  // namespace game
