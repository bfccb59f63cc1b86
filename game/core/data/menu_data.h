/*
 * Describes a menu entry by its title, image columns and category, and names the ids of particular
 * entries.
 */
#pragma once

#include "game/core/data/base_data.h"

namespace game {

// An entry of one of the game's menus.
class MenuData : public BaseData {
 public:
  static constexpr int CATEGORY_MENU = 0;
  static constexpr int CATEGORY_INFO = 1;
  static constexpr int CATEGORY_ACTION = 2;
  static constexpr int CATEGORY_OTHER = 3;

  // Separate bits, so a flag_ of 3 holds both.
  static constexpr int FLAG_ENABLE = 1;
  static constexpr int FLAG_INIT = 2;

  // The numbers must match the id column of the menu table. Ids 0 to 2, 6 and 8 to 11 have no
  // constant here.
  static constexpr int ID_HISCORE = 3;
  static constexpr int ID_QUITGAME = 4;
  static constexpr int ID_CAPTURE = 5;
  static constexpr int ID_VEHICLE = 7;
  static constexpr int ID_RANKUP = 12;
  static constexpr int ID_MERCHANT = 13;
  static constexpr int ID_GORRAX = 14;
  static constexpr int ID_EVENT = 15;
  static constexpr int ID_CLERKCHANGE = 16;
  static constexpr int ID_AD = 17;
  static constexpr int ID_INFO = 18;
  static constexpr int ID_QUESTIONAIRE = 19;
  static constexpr int ID_ACTION = 20;

  String titleName_;
  String res_;
  int img_ = 0;
  int category_ = 0;

 private:
  void ReadColumns(StringArrayStream& line) override;
};

}  // namespace game
