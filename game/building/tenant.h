#pragma once

#include <memory>

#include "game/building/address.h"
#include "game/building/elevator.h"
#include "game/building/entrance.h"
#include "game/building/money_popup.h"
#include "game/building/move_point.h"
#include "game/core/prelude.h"
#include "game/customers/effect_obj.h"
#include "game/store/define.h"

namespace fw {
class Graphics;
}

namespace game {

class ChipModelData;
class TenantData;
using TenantDataPtr = std::shared_ptr<TenantData>;

// One cell of the building. It has two slots: one for a stair or escalator, and one for every other
// model. A model grows to the right and upwards from its origin cell, and each cell it covers
// knows that origin.
class Tenant {
 public:
  enum : int { ID_TENANT, ID_STEP };  // the slots
  enum : int {
    TYPE_TENANT,
    TYPE_ROUTE,
    TYPE_STAIR,
    TYPE_ESCALATOR,
    TYPE_ELEVATOR,
    TYPE_ENTRANCE,
    TYPE_VEHICLE,
    TYPE_ELSE
  };
  enum : int {
    DESTRUCT_MODE_ALL,
    DESTRUCT_MODE_TENANT_ONLY,  // leaves a walkway
    DESTRUCT_MODE_STEP_ONLY,
    DESTRUCT_MODE_NOTHING
  };

  // The parts of the building's outline in `depart_setup`.
  enum : int {
    DEPART_NORAML = 0,
    DEPART_ROOFTOP = 1 << 0,
    DEPART_ROOFTOP_LEFT = 1 << 1,
    DEPART_ROOFTOP_RIGHT = 1 << 2,
    DEPART_FLOORLEFT = 1 << 3,
    DEPART_FLOORRIGHT = 1 << 4,
    DEPART_FLOORLEFT_ENTRANCE = 1 << 5,
    DEPART_FLOORRIGHT_ENTRANCE = 1 << 6,
    DEPART_FLOORLEFT_ENTRANCE_HALF = 1 << 7,  // facing a gap of one block; nothing is drawn
    DEPART_FLOORRIGHT_ENTRANCE_HALF = 1 << 8
  };
  // The frames of the outline's animation.
  enum : int {
    ROOF_MOST_LEFT,
    BUILDING_LEFTSIDE,
    BUILDIND_ENTRANCE_LEFTSIDE,
    ROOF_MOST_RIGHT,
    BUILDING_RIGHTSIDE,
    BUILDIND_ENTRANCE_RIGHTSIDE,
    ROOF_LEFT,
    ROOF_RIGHT,
    ROOF_MID_1,
    ROOF_MID_2,
    ROOF_MID_3,
    ROOF_MID_4  // a roof one cell wide
  };
  enum : int { ROAD_LINE_CURSOR, ROAD_LINE_HORIZONTAL, ROAD_LINE_VERTICAL };

  static constexpr int MAX_PROCESSION = Define::MAX_QUEUE_NUM;
  static constexpr int MAX_DOOR = 4;
  static constexpr int MAX_OBJECT = 2;  // customer animations
  static constexpr int NUM_MONEY = 5;
  static constexpr int MONEY_WAIT = 14;
  static constexpr int EF_EQUIPBONUS_DIS = 130000;
  static constexpr int GAUGE_SERVICE_WIDTH = 44;

  // Where customers queue, enter and leave, in percent; the tables go by width - 1.
  static constexpr auto num_procession = Define::MAX_TENANT_YOKO_QUEUE_NUM;
  static constexpr auto eva_startLine_x = Define::QUEUE_START_LINE_X;
  static constexpr auto eva_endLine_x = Define::QUEUE_END_LINE_X;
  static constexpr int eva_line_z = 45;
  static constexpr FixedArray eva_entrance{35, 35, 20, 20, 20};
  static constexpr FixedArray eva_exit{30, 25, 10, 10, 10};

  Tenant() = default;
  Tenant(int floor, int block) : floor(floor), house_number(block), move_point(block, floor) {}

  ChipModelData& Model() const;  // of the tenant slot; throws when it is empty
  bool HasType(int type) const;  // the tenant slot holds a model of this type
  bool IsOrigin(int slot = ID_TENANT) const {
    return body_x[slot] == house_number && body_y[slot] == floor;
  }
  bool IsWalkable() const { return flg_exist && flg_gotRoute; }
  String GetTenantDetailName() const;

  // Life cycle (tenant.cpp). With `setup` the covered cells and the outline follow.
  void Init();
  void Build(ChipModelData& model, int originX, int originY, int width, int height, bool setup);
  void Destruct(int mode, int x, int y);
  void SetSpFloorData(int spFloorId, bool showEffect, int effectDelay);
  void StartBonusEffect(int commonImageId, int delay);
  void getTenantSize(int sebId);  // takes the tenant slot's size from a picture

  // Each tick (tenant_update.cpp).
  void Update();
  int BartenderPose() const;  // a trick while a guest is served, and otherwise the wait
  void Regist_money(int amount, int wait, int screenX);  // -1 centres it
  void Regist_charaAnim(int slot, int customerId, int sebId, int wait);
  // The service icon over a shop that can open its next service slot is on show for a while from
  // the first frame that showed it, and then fades for good. The store view tells of each frame
  // that showed it; a store run with no view never shows it.
  void CountServiceIconShown();
  bool IsServiceIconOnShow() const;

  // The two save records (tenant_map_save.cpp).
  void Serialize(OutputStream& out) const;
  void Serialize2(OutputStream& out) const;

  // The still picture, for the static layer (tenant_draw_body.cpp). (x, y) is the top left corner.
  void Draw(Graphics& g, int x, int y);
  void Draw_buildRect(Graphics& g, int x, int y) const;
  void Draw_Step(Graphics& g, int x, int y) const;
  static void Draw_buildRoad(Graphics& g, const ChipModelData& model, int x, int y);
  static void Draw_buildRoadLine(Graphics& g, int x, int y, int line);

  // What moves (tenant_draw_active.cpp). Drawing counts down the frames of the sale's effect.
  void Draw_activeObj(Graphics& g, int x, int y) const;
  void DrawPreSaleEffect(Graphics& g, int saleId, int blinkFrame) const;

  bool flg_exist = false;
  int floor = 0;
  int house_number = 0;  // the block

  // The two slots. Only an origin (and every cell of an elevator) keeps the model's id.
  ChipModelData* chip_tenant = nullptr;
  ChipModelData* chip_step = nullptr;
  int chip_tenantId = -1;
  int chip_stepId = -1;
  FixedArray<int, 2> body_x{-1, -1};
  FixedArray<int, 2> body_y{-1, -1};
  FixedArray<int, 2> size_yoko;
  FixedArray<int, 2> size_tate;
  int direct = 0;  // of the stair or escalator
  int construction_cnt = 0;

  // Its place in the building.
  int depart_setup = DEPART_NORAML;
  int roof_type = -1;
  bool flg_gotRoute = false;      // people can walk along it
  bool ch_connectGround = false;  // attached to the ground floor
  bool ch_movingGround = false;   // can be reached on foot
  bool ch_movingGround_finish = false;
  MovePoint move_point;

  // What only some cells have.
  std::unique_ptr<Elevator> elevator;
  std::unique_ptr<Entrance> entrance;
  TenantDataPtr tenantData;
  int vehicle_area = -1;
  int vehicle_area_slot = -1;

  // Business.
  FixedArray<int, MAX_PROCESSION> procession = FixedArray<int, MAX_PROCESSION>::Filled(-1);
  bool flg_business = false;
  bool flg_outOfStock = false;
  bool flg_use_tenant = false;
  int cnt_shutter = 0;  // 0 is down
  int cnt_shutterFukidashi = 0;
  int cnt_serviceIcon = 0;  // frames that showed the service icon, up to its last

  // Animation.
  int frame = 0;
  int alpha = 255;
  int offSeb = 0;  // the bartender's tricks so far, while a guest is served
  int money_index = 0;
  bool money_inFlight = false;  // some popup of `money` is active: the others are left alone
  FixedArray<bool, MAX_DOOR> door_open_anim;
  FixedArray<bool, MAX_DOOR> door_close_anim;
  FixedArray<int, MAX_DOOR> door_frame;
  FixedArray<bool, MAX_OBJECT> flg_anim;
  FixedArray<int, MAX_OBJECT> animFrame;
  FixedArray<int, MAX_OBJECT> animWait;
  FixedArray<int, MAX_OBJECT> animCustomerId;  // -1 for an effect
  FixedArray<int, MAX_OBJECT> animSebID;
  EffectObj ef_equipBonus;

  // This frame's display, and the marks of the main screen's modes.
  bool flg_inDisplay = false;
  Pixel disp_pos;
  Pixel clerk_pos;
  bool flg_build = false;
  bool flg_hitCursor = false;
  bool flg_destroy = false;
  bool flg_move = false;
  int temp_param1 = 0;  // a sort key for the customers

  // Last, as they are large and seldom on show: each tick reads the fields above for every cell.
  FixedArray<MoneyPopup, NUM_MONEY> money;
};

}  // namespace game
