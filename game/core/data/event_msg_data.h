/*
 * Pairs a message's text with a type, and names the ids of particular messages.
 */
#pragma once

#include "game/core/data/base_data.h"

namespace game {

// A short message of the event-message screen. Its type decides what closing it grants.
class EventMsgData : public BaseData {
 public:
  // These values differ from the reward types of PopupData: money is 2 here but 0 there.
  static constexpr int TYPE_JOY = 0;
  static constexpr int TYPE_SAD = 1;
  static constexpr int TYPE_MONEY = 2;
  static constexpr int TYPE_HEART = 3;
  static constexpr int TYPE_DPOINT = 4;

  // Ids must match the table's id column; 7, 11, 12 and 14 have no constant here.
  static constexpr int ID_FEVER = 0;
  static constexpr int ID_BAD_ECONOMIC = 1;
  static constexpr int ID_GET_HEART = 2;
  static constexpr int ID_DEPART_STAR = 3;
  static constexpr int ID_GOOD_WEATHER = 4;
  static constexpr int ID_PLUS_MONEY = 5;
  static constexpr int ID_MINUS_MONEY = 6;
  static constexpr int ID_BECOME_REGULAR = 8;
  static constexpr int ID_BECOME_SATISFY = 9;
  static constexpr int ID_ADD_POPULAR = 10;
  static constexpr int ID_SALE_GAUGE_DESCRIPTION = 13;
  static constexpr int ID_GET_DPOINT = 15;
  static constexpr int ID_RIVAL_DPOINT_REWARD = 16;

  int type_ = 0;
  String text_;

 private:
  void ReadColumns(StringArrayStream& line) override;
};

}  // namespace game
