#pragma once

#include "game/customers/command_queue.h"

namespace game {

// The sizes, flag bits and timings of a character, reached as members of `Character`.
struct CharacterConstants : CommandIds {
  static constexpr int CHARA_WIDTH = 16;
  static constexpr int CHARA_HEIGHT = 26;
  static constexpr int CHARA_HEAD_HEIGHT = 13;
  static constexpr int GAUGE_WIDTH = 22;
  static constexpr int GAUGE_HEIGHT = 5;
  static constexpr int INTENANT_BUYITEM_MAX = 15;
  static constexpr int ITEM_BAG_NUM = 7;
  static constexpr int EF_TENANTITEM_NUM = 10;
  static constexpr int OPAQUE = 255;

  enum : int { CHARA_TYPE_CUSTOMER, CHARA_TYPE_SPECIAL };
  enum : int { USE_STAIR, USE_ESCALATOR, USE_ELEVATOR };
  enum : int { DRAW_MODE_DRAW, DRAW_MODE_ZSORT, DRAW_MODE_H_ZSORT };
  enum : int { ITEM_NONE = -1, ITEM_NORMAL, ITEM_HIGH_QUALITY };

  // The first three are global units a tick, the others ticks a floor.
  enum SpeedKind : int {
    GET_TYPE_SPD_VX = 1,
    GET_TYPE_SPD_TENANT_IN,
    GET_TYPE_SPD_TENANT_OUT,
    GET_TYPE_SPD_STAIR,
    GET_TYPE_SPD_ESCALATOR,
    GET_TYPE_SPD_ELEVATOR
  };

  // `flg_anime`
  static constexpr int ANIME_WALK = 1 << 0;
  static constexpr int ANIME_DIRECT = 1 << 1;  // faces right
  static constexpr int ANIME_USEREGI = 1 << 2;
  static constexpr int ANIME_JUMP = 1 << 3;
  static constexpr int ANIME_CLERKACT = 1 << 4;
  static constexpr int ANIME_TEATIME = 1 << 5;
  static constexpr int ANIME_GETITEM = 1 << 6;
  static constexpr int ANIME_ROTATE = 1 << 7;
  static constexpr int ANIME_TOLET = 1 << 8;
  static constexpr int ANIME_REST = 1 << 9;
  static constexpr int ANIME_REFRESH = 1 << 10;
  static constexpr int ANIME_ADMIRE = 1 << 11;
  static constexpr int ANIME_HAPPY = 1 << 12;
  static constexpr int ANIME_SKI = 1 << 13;

  // `flg_move`
  static constexpr int FLG_RETURNROUTE = 1 << 0;      // the way home is planned
  static constexpr int FLG_HASHIGO = 1 << 1;          // the route leads on to a further shop
  static constexpr int FLG_MOVE_IMPOSSIBLE = 1 << 2;  // waits for a route to exist
  static constexpr int FLG_ELEVATOR_IN = 1 << 3;
  static constexpr int FLG_ELEVATOR_HIDE_BACK = 1 << 4;  // for this tick
  static constexpr int FLG_ELEVATOR_OUT_CLO = 1 << 5;    // stands behind the closed door
  static constexpr int FLG_ELEVATOR_OUT_GO = 1 << 6;     // steps out
  static constexpr int FLG_ESCALATOR_USE = 1 << 7;       // for this tick
  static constexpr int FLG_BUY = 1 << 8;
  static constexpr int FLG_SHOPPING_BAG = 1 << 9;
  static constexpr int FLG_NODISP_BAG = 1 << 10;
  static constexpr int FLG_SHOPPING_CAGO = 1 << 11;    // carries a basket
  static constexpr int FLG_STAIR_USE = 1 << 13;        // for this tick
  static constexpr int FLG_ARRIVE_ENTRANCE = 1 << 14;  // holds the door open
  static constexpr int FLG_FIRST_TIME = 1 << 16;       // its kind has never been here
  static constexpr int FLG_USE_VEHICLE = 1 << 17;
  static constexpr int FLG_CLERK_NO_TENANT = 1 << 18;

  // `flg_effect`
  static constexpr int FLG_EFF_GETHAPPYPOINT = 1 << 0;
  static constexpr int FLG_EFF_GETHEARTPOINT = 1 << 1;
  static constexpr int FLG_EFF_SHOWMINIHEART = 1 << 2;
  static constexpr int FLG_EFF_SHOWIDEA = 1 << 3;
  static constexpr int FLG_EFF_GETQUALITYPOINT = 1 << 4;
  static constexpr int FLG_EFF_GETDPOINT = 1 << 5;
  static constexpr int FLG_EFF_QUALITY_LV_UP = 1 << 6;

  // In ticks.
  static constexpr int GET_HAPPY_TIME_P1 = 10;
  static constexpr int GET_HAPPY_TIME_P2 = 12;
  static constexpr int GET_HAPPY_TIME_P3 = 10;
  static constexpr int GET_HAPPY_TIME_P4 = 10;
  static constexpr int GET_HAPPY_END_TIME =
      GET_HAPPY_TIME_P1 + GET_HAPPY_TIME_P2 + GET_HAPPY_TIME_P3 + GET_HAPPY_TIME_P4;
  static constexpr int GET_HAPPY_WAIT = 5;
  static constexpr int GET_HEART_END_TIME = 30;
  static constexpr int GET_HEART_HEART_STOP = 2;
  static constexpr int GET_HEART_AFTER = 1;
  static constexpr int GET_HEART_WAIT = 10;
  static constexpr int GET_HEART_PIN_TIME = 15;  // the pop-up stays where the character is then
  static constexpr int GET_DPOINT_WAIT = 5;
  static constexpr int GET_DPOINT_END_TIME = 35;
  static constexpr int CLERKACT_RATE = 120;  // between a clerk's actions, on average
  static constexpr int CLERKACT_FRAME = 20;

  static constexpr int CLERKACT_NUM = 4;
  static constexpr int CLERKACT_VARIANTS = 3;
  static constexpr int ANIME_JAMP_NUM = 2;
  static constexpr int GET_HAPPY_H = 25;
};

}  // namespace game
