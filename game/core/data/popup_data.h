/*
 * Holds a notice's text, icon and kind, along with the ids that name particular notices.
 * ReadColumns fills the fields from a table line, and this class adds no saved progress of its
 * own.
 */
#pragma once

#include "game/core/data/base_data.h"

namespace game {

// A notice of the info bar.
class PopupData : public BaseData {
 public:
  static constexpr int TYPE_NORMAL = 0;
  static constexpr int TYPE_COMPLETE = 1;
  static constexpr int TYPE_TUTORIAL = 2;

  // Numbered apart from the rewards of other records: money is 0 here but 6 among the reward types
  // of QuestionnaireData, so the constants can't be exchanged between classes.
  static constexpr int REWARD_TYPE_MONEY = 0;
  static constexpr int REWARD_TYPE_HEART = 1;
  static constexpr int REWARD_TYPE_DPOINT = 2;

  // The ids run from 0 to 51 without a gap and must stay in step with the id column of the popup
  // table. Shifting one side alone would make a constant name a different notice.
  static constexpr int ID_DEPART_CLOSE = 0;
  // Rain takes ids 1 to 3 and snow 4 and 5, so ID_RAIN_1 + 2 is still rain, but ID_RAIN_1 + 3 is
  // already ID_SNOW_1.
  static constexpr int ID_RAIN_1 = 1;
  static constexpr int ID_RAIN_2 = 2;
  static constexpr int ID_RAIN_3 = 3;
  static constexpr int ID_SNOW_1 = 4;
  static constexpr int ID_SNOW_2 = 5;
  static constexpr int ID_MONTHLY_UPKEEP = 6;
  static constexpr int ID_FEVER_END = 7;
  static constexpr int ID_AD_NO_POPULAR = 8;
  static constexpr int ID_AD_ADD_POPULAR = 9;
  static constexpr int ID_PREPARE_SALE = 10;
  static constexpr int ID_NEXT_MONTH_SALE = 11;
  static constexpr int ID_SUMMER_SALE = 12;
  static constexpr int ID_WINTER_SALE = 13;
  static constexpr int ID_UNLOCK_MENU = 14;
  static constexpr int ID_NEW_SPFLOOR = 15;
  static constexpr int ID_TENANT_LVUP = 16;
  static constexpr int ID_NEW_QUEST = 17;
  static constexpr int ID_COMPLETE_QUEST = 18;
  static constexpr int ID_OUT_OF_RANGE = 19;
  static constexpr int ID_EXIST_TENANT = 20;
  static constexpr int ID_MAX_ELEVATOR = 21;
  static constexpr int ID_BETWEEN_TENANT = 22;
  static constexpr int ID_NO_SURFACE = 23;
  static constexpr int ID_CANT_BUILD_UNDER = 24;
  static constexpr int ID_CANT_BUILD_UPPER = 25;
  static constexpr int ID_BUS_3F = 26;
  static constexpr int ID_BUILD_ONLY_1F = 27;
  static constexpr int ID_MAX_ENTRANCE = 28;
  static constexpr int ID_EXIST_TENANT_2 = 29;
  static constexpr int ID_MAX_STAIR = 30;
  static constexpr int ID_MAX_ESCALATOR = 31;
  static constexpr int ID_NO_SURFACE_2 = 32;
  static constexpr int ID_ENTRANCE_CANT_BUILD_UNDER = 33;
  static constexpr int ID_CANT_MOVE = 34;
  static constexpr int ID_CANT_DESTROY_ENTRANCE = 35;
  static constexpr int ID_UPPER_FLOOR_EXIST = 36;
  static constexpr int ID_UNDER_FLOOR_EXIST = 37;
  static constexpr int ID_TENANT_FLOAT = 38;
  static constexpr int ID_TENANT_ISOLATE = 39;
  static constexpr int ID_IS_BUILDING = 40;
  static constexpr int ID_NOT_SET_VEHICLE = 41;
  static constexpr int ID_NEW_AD = 42;
  static constexpr int ID_DPOINT_INIT_BUILD_BONUS = 43;
  static constexpr int ID_DPOINT_INIT_SPFLOOR_BONUS = 44;
  static constexpr int ID_DPOINT_INIT_BUILD_FACILITY_FLOOR_BONUS = 45;
  // These three follow the order of the REWARD_TYPE_ values: 46 + REWARD_TYPE_DPOINT is 48, the
  // notice for that reward.
  static constexpr int ID_MONTHLY_SALEBONUS_MONEY = 46;
  static constexpr int ID_MONTHLY_SALEBONUS_HEART = 47;
  static constexpr int ID_MONTHLY_SALEBONUS_DPOINT = 48;
  static constexpr int ID_GORRAX_ADD_SIZE = 49;
  static constexpr int ID_NEW_AD_ADDED = 50;
  static constexpr int ID_SALE_STARTED = 51;  // the count of shops that a sale reached

  String text_;
  int iconId_ = 0;  // -1 for none
  int type_ = 0;
  // The initial 0 equals REWARD_TYPE_MONEY, so it is no mark for a missing reward.
  int rewardType_ = 0;

 private:
  void ReadColumns(StringArrayStream& line) override;
};

}  // namespace game
