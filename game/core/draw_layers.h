#pragma once

// The depth layers of the store view, back to front, and the record of its depth-sorted list.

namespace game {

inline constexpr int LAYER_BACKGROUND = 1;
inline constexpr int LAYER_RIVAL = 5;
inline constexpr int LAYER_VEHICLE_PATH = 6;
inline constexpr int LAYER_VEHICLE = 7;
inline constexpr int LAYER_HELI = 9;
inline constexpr int LAYER_BODY = 10;  // the first layer of a model's picture
inline constexpr int LAYER_STAY = 11;
inline constexpr int LAYER_CLERK = 17;
inline constexpr int LAYER_USETENANT = 18;
inline constexpr int LAYER_MOVING_PARTS = 20;
inline constexpr int LAYER_USETENANT_BUY = 21;
inline constexpr int LAYER_USETENANT_DOOR = 21;
inline constexpr int LAYER_SALE_BOX = 22;
inline constexpr int LAYER_SHUTTER = 30;
inline constexpr int LAYER_OUTLINE = 30;
inline constexpr int LAYER_CONSTRUCTION = 30;
inline constexpr int LAYER_SHOP_SHUTTER = 32;
inline constexpr int LAYER_SHOP_SIGN = 34;
inline constexpr int LAYER_BUILDRECT = 35;
inline constexpr int LAYER_DOOR = 35;
inline constexpr int LAYER_NO_PASS = 35;
inline constexpr int LAYER_LV_UP = 37;
inline constexpr int LAYER_STAIR = 40;  // the first layer of a stair's or an escalator's picture
inline constexpr int LAYER_STEP = 49;
inline constexpr int LAYER_FUKIDASHI = 50;
inline constexpr int LAYER_DEFAULT = 51;
inline constexpr int LAYER_ICON_QUALIFY_RANK = 54;
inline constexpr int LAYER_ICON_BOX = 55;
inline constexpr int LAYER_ICON_SERVICE = 55;
inline constexpr int LAYER_BUSH = 60;
inline constexpr int LAYER_ENTRANCE_FRONT = 60;
inline constexpr int LAYER_ENTRANCE = 61;
inline constexpr int LAYER_ICON_KIND = 61;
inline constexpr int LAYER_TENANTRECT = 65;
inline constexpr int LAYER_TENANT_GAUGE = 66;
inline constexpr int LAYER_LAMP = 67;
inline constexpr int LAYER_HEART_GAUGE = 68;
inline constexpr int LAYER_TENANT_PROFIT = 69;
inline constexpr int LAYER_TENANT_INFO = 70;
inline constexpr int LAYER_ON_ROAD = 71;
inline constexpr int LAYER_STREET_LIGHT = 81;
inline constexpr int LAYER_EFFECT = 100;
inline constexpr int LAYER_MIDDLE_WINDOW = 101;
inline constexpr int LAYER_MONEY = 101;
inline constexpr int LAYER_EVENT_BOX = 110;
inline constexpr int LAYER_CURSOR = 200;

// The distance between the layers of one picture, which leaves room for people between them.
inline constexpr int LAYER_SPACING = 10;

enum GameObjectType : int {
  GOBJTYPE_FUKIDASHI = 0,
  GOBJTYPE_MAPCHIP = 3,  // an animation of the tenant set
  GOBJTYPE_GAME = 4,
  GOBJTYPE_COM_IMG = 5,
  GOBJTYPE_COM_SEB = 6,
  GOBJTYPE_VEHICLE = 7,
  GOBJTYPE_HUMAN_EF_GAGE = 8,
  GOBJTYPE_HUMAN_EF_HEART = 9,
  GOBJTYPE_TENANT_RECT = 10,
  GOBJTYPE_CLERK_SEB = 11,
  GOBJTYPE_EFFECT_SEB = 14,
  GOBJTYPE_TENANT_SEB = 15,   // one layer of an animation of the tenant set
  GOBJTYPE_FUKIDASHI2 = 1000  // a speech balloon; `frame` is its id
};

// One picture of the depth-sorted list, which is drawn after all cells.
struct GameObject {
  int type = GOBJTYPE_FUKIDASHI;
  int id = -1;
  int depth = 0;
  int img = -1;
  int seb = -1;
  int frame = 0;
  int x = 0;
  int y = 0;
  bool dark = false;
  int layer = -1;  // -1 for every layer
  int direct = 0;
  int alpha = 256;
};

}  // namespace game
