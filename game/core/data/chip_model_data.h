#pragma once

#include "game/core/data/base_data.h"

namespace game {

// The model of anything that can be placed in the store: a shop, a facility, a walkway, stairs,
// an elevator, an entrance or a vehicle stop.
class ChipModelData : public BaseData {
 public:
  static constexpr int KIND_FOOD = 0;
  static constexpr int KIND_DAILY = 1;
  static constexpr int KIND_ELECTRIC = 2;
  static constexpr int KIND_BEAUTY = 3;
  static constexpr int KIND_ENTERTAINMENT = 4;
  static constexpr int KIND_FACILITY = 5;
  static constexpr int KIND_OTHER = 6;
  static constexpr int KIND_NUM = 7;
  static constexpr const char* KIND_NAME[KIND_NUM] = {"食事", "日用", "電化",  "美容",
                                                      "娯楽", "設備", "その他"};

  static constexpr int CATEGORY_VEHICLE_ROUTE = 0;
  static constexpr int CATEGORY_FOOD_ELECTRIC = 1;
  static constexpr int CATEGORY_DAILY_BEAUTY = 2;
  static constexpr int CATEGORY_ENTERTAINMENT = 3;
  static constexpr int CATEGORY_FACILITY = 4;
  static constexpr int CATEGORY_OTHER = 5;

  static constexpr int TYPE_TENANT = 0;
  static constexpr int TYPE_ROUTE = 1;
  static constexpr int TYPE_STAIR = 2;
  static constexpr int TYPE_ESCALATOR = 3;
  static constexpr int TYPE_ELEVATOR = 4;
  static constexpr int TYPE_ENTRANCE = 5;
  static constexpr int TYPE_VEHICLE = 6;
  static constexpr int TYPE_ELSE = 7;

  static constexpr int SEAT_DIRECT_NONE = -1;
  static constexpr int SEAT_DIRECT_RIGHT_ONLY = 0;
  static constexpr int SEAT_DIRECT_LEFT_ONLY = 1;
  static constexpr int SEAT_DIRECT_BOTH = 2;

  static constexpr int REWARD_TYPE_EVENTBOX = 0;
  static constexpr int REWARD_TYPE_HEART = 1;
  static constexpr int REWARD_TYPE_DPOINT = 2;
  static constexpr int REWARD_TYPE_FEVER = 3;

  static constexpr int CLERK_ID_NONE = -1;
  static constexpr int STORE_NONE = -1;
  static constexpr int STORE_UNLOCK_FIRST = -2;
  static constexpr int BULID_UNLIMIT = -1;

  static constexpr int IMG_CONSTRUCT_W1H1 = 111;
  static constexpr int SEB_CONSTRUCT_W1H1 = 19;

  // Bits of flag_.
  static constexpr int FLAG_INIT = 1;
  static constexpr int FLAG_CONTINUE = 2;
  static constexpr int FLAG_BUILD_ONLY_GROUND = 32;
  static constexpr int FLAG_BUILD_ONLY_UNDERG = 64;
  static constexpr int FLAG_DONT_SHOW_ROOF = 128;
  static constexpr int FLAG_CAN_GET_HEART = 256;
  static constexpr int FLAG_SHOW_MAINTAIN = 512;
  static constexpr int FLG_NO_ADD_BOX = 1024;

  // Bits of flag2_.
  static constexpr int FLAG2_FIRST_BUILD = 1;
  static constexpr int FLAG2_IN_DEPART = 2;
  static constexpr int FLAG2_NEW_MERCHANT = 4;

  static constexpr int ID_BUILDING_NONE = -1;
  static constexpr int ID_BUILDING_ROUTE = 0;
  static constexpr int ID_BUILDING_STAIR = 1;
  static constexpr int ID_BUILDING_ESCALATOR = 2;
  static constexpr int ID_BUILDING_ELEVATOR = 3;
  static constexpr int ID_BUILDING_ENTRANCE = 4;
  static constexpr int ID_BUILDING_BUS_TERMINAL = 5;
  static constexpr int ID_BUILDING_HELIPORT = 6;
  static constexpr int ID_BUILDING_STATION = 7;
  static constexpr int ID_BUILDING_FUKINUKE = 9;
  static constexpr int ID_BUILDING_VENDING = 13;
  static constexpr int ID_BUILDING_ATM = 15;
  static constexpr int ID_BUILDING_BAR = 18;
  static constexpr int ID_BUILDING_COIN_LOCKER = 23;
  static constexpr int ID_BUILDING_DIVINATION = 25;
  static constexpr int ID_BUILDING_GOLDFISH = 29;
  static constexpr int ID_BUILDING_HERO_SHOW = 30;
  static constexpr int ID_BUILDING_RAMEN = 40;
  static constexpr int ID_BUILDING_REST = 41;
  static constexpr int ID_BUILDING_SUSHI = 46;
  static constexpr int ID_BUILDING_HAIR = 64;
  static constexpr int ID_BUILDING_NAILSALON = 71;
  static constexpr int ID_BUILDING_LIVEHOUSE = 82;
  static constexpr int ID_BUILDING_TIME_MACHINE = 90;
  static constexpr int ID_BUILDING_CARPET_STATION = 91;
  static constexpr int ID_BUILDING_UFO_STATION = 92;
  static constexpr int ID_BUILDING_BUNGEEJUMP = 93;
  static constexpr int ID_BUILDING_PARACHUTE = 94;
  static constexpr int ID_BUILDING_PORTAL = 95;
  static constexpr int ID_BUILDING_CABLE_CAR = 96;
  static constexpr int ID_BUILDING_SHIP = 97;
  static constexpr int ID_BUILDING_GOLDPELMO = 104;
  static constexpr int ID_BUILDING_IDIANRESTAURANT = 112;
  static constexpr int ID_BUILDING_STEAKHOUSE = 113;
  static constexpr int ID_BUILDING_BATTING = 114;
  static constexpr int ID_BUILDING_GOKARTSTAND = 115;
  static constexpr int ID_BUILDING_POOL = 116;
  static constexpr int ID_BUILDING_SKIRESORT = 117;
  static constexpr int ID_BUILDING_HOTEL = 118;
  static constexpr int ID_BUILDING_RANCH = 119;
  static constexpr int ID_BUILDING_MERMAID = 120;
  static constexpr int ID_BUILDING_O2CAPSULE = 136;
  static constexpr int ID_BUILDING_PRINTSEAL = 137;
  static constexpr int ID_BUILDING_ROCKPAPERSCISSORS = 164;

  void ResetProgress() override;
  void Serialize(OutputStream& stream) override;
  void Deserialize(InputStream& stream) override;

  // Customers needed to leave level now_lv.
  int GetNumNextLvUp(int now_lv) const;
  // Bonus points for reaching level now_lv.
  int GetLvUpBonus(int now_lv) const;
  // The floor index of a text such as "3" or "B1"; -1 for the empty text.
  static int GetLikeFloor(const String& floor_str);
  int GetMaxAdditionBuildableNum() const { return additionBuildTotal; }
  void OffsetMaxAdditionBuildableNum(int num) { additionBuildTotal += num; }
  int GetMaxBuildableNum() const { return additionBuildTotal + init_buildable_num_; }
  int GetBuyableNum() const;

  // The {x, z} way points of a customer on a stair, and on the stair across the road band.
  Array<Array<int>> mpoint_data = {{21, 7}, {21, 8}, {39, 5}, {39, 8}};
  Array<Array<int>> mpoint_data_u = {{13, 10}, {13, 8}, {47, 8}, {47, 8}};

  // Columns.
  int kind_ = 0;
  String name_;
  int category_ = 0;
  int clerkId_ = 0;
  Array<int> quality_;  // this curve and the seven below: {at level 0, at level 9}
  Array<int> topic_;
  Array<int> serving_;
  Array<int> romance_;
  Array<int> income_;
  Array<int> upkeep_;
  Array<int> stock_;
  Array<int> heart_;
  int dPoint_ = 0;
  int build_cost_ = 0;
  int buy_price_ = 0;  // hearts for one more buildable copy
  int init_buildable_num_ = 0;
  int max_buildable_num_ = 0;
  int store_lv_ = 0;
  Array<int> necess_lvUpNum;  // {base, step, cap}
  Array<int> bonus_lvUp;      // {base, step, cap}
  int num_itemEquip = 0;
  Array<int> service_id;
  Array<String> like_floor_text;
  int season_id_ = 0;
  String res_;
  int img_ = 0;
  int seb_ = 0;
  String res2_;
  int iconId_ = 0;
  int type_ = 0;
  int size_yoko_ = 0;           // width in blocks
  int size_tate_ = 0;           // height in floors
  Array<int> line_procession_;  // queue length: {normally, in a fever}
  String explain_;
  int proc_id_ = 0;
  int seat_direct_ = 0;
  Array<int> move_point_;  // standing points in percent of the width; -1 spreads them evenly
  int regiIcon_id_ = 0;
  int num_itemIcon_ = 0;
  Array<int> getItemIcon_id_;
  int num_fukidashi_ = 0;
  Array<int> fukidashi_id_;
  int num_fukidashi2_ = 0;
  Array<int> fukidashi2_id_;
  int getHeart_min_ = 0;
  int getHeart_max_ = 0;
  int buildWait_ = 0;
  int bonusId_ = 0;
  int rewardType_ = 0;
  int rewardValue_ = 0;
  int reward_saleId_ = 0;
  int nameOrder_ = 0;  // its place among all models by the Japanese name, in every language

  // Progress, kept in the game save.
  int flag2_ = 0;
  int additionBuildTotal = 0;  // copies bought or granted

 private:
  void ReadColumns(StringArrayStream& line) override;
};

}  // namespace game
