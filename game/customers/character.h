#pragma once

#include <cstring>
#include <optional>

#include "framework/base/vector3d.h"
#include "game/building/temp_node.h"
#include "game/core/draw_layers.h"
#include "game/core/util.h"
#include "game/customers/character_constants.h"
#include "game/customers/effect_obj.h"
#include "game/customers/jump_obj.h"

namespace fw {
class Graphics;
}

namespace game {

class CustomerData;
class Tenant;

// What people need to know of the calendar, read once a tick for all of them.
struct StoreHour {
  static StoreHour Now();

  bool monthBegins = false;
  bool linesClosed = false;  // too late to wait for an attraction
  bool closed = false;
};

// A customer or a clerk: one slot of the manager's pool, driven by a queue of commands. Each
// command has a handler that runs once a tick and returns true when it is finished. Those of a
// shop's line and inside are in `ShopVisit`.
class Character : public CharacterConstants {
 public:
  // The columns of a ready-made character's start record.
  enum : int {
    TOWN_HUM_LIST_INDEX,
    TOWN_HUM_LIST_ID,
    TOWN_HUM_LIST_X,
    TOWN_HUM_LIST_Y,
    TOWN_HUM_LIST_VX,
    TOWN_HUM_LIST_VY,
    TOWN_HUM_LIST_SEB,
    TOWN_HUM_LIST_DIR,
    TOWN_HUM_LIST_MAX
  };
  using StartRecord = FixedArray<int, TOWN_HUM_LIST_MAX>;
  using Dice = int (*)(int sides);

  // Life cycle (character.cpp).
  Character() = default;
  explicit Character(int charaId) : id(charaId) {}  // a free slot
  Character(const StartRecord& data, bool controllable);
  void SetBaseData();  // readies the slot for a new appearance, once c_data and its id are set
  void InitPosData();
  void Update(const StoreHour& hour = StoreHour::Now());
  void UpdateLayerDepth();
  void Vanish();  // gone from the store at once
  CustomerData& Kind() const { return Deref(c_data); }
  bool IsClerk() const;
  bool isNowOnRoad() const { return address.x == OUT_TENANT || address.y == OUT_TENANT; }
  bool FacesRight() const { return (flg_anime & ANIME_DIRECT) != 0; }
  void Face(bool right) {
    flg_anime = right ? flg_anime | ANIME_DIRECT : flg_anime & ~ANIME_DIRECT;
  }
  int AdBonus(int bonus) const;  // what advertisements add for its kind; an AdData::BONUS_

  // The save record (character_save.cpp).
  void Serialize(OutputStream& out) const;
  void Deserialize(InputStream& in);

  // Commands (character_commands.cpp).
  void AddCommand(CommandId command, Address cell) { script_.Add({command, cell}); }
  void InsertCommand(int index, CommandId command, Address cell) {
    script_.Insert(index, {command, cell});
  }
  void AddCommandEntranceInDepart() { AddCommand(SCR_ENTRANCE_IN_DEPART, goal_address); }
  void ClearScript() { script_.Clear(); }
  void Script();
  void SetChReturnHour();

  // Routes, and having none (character_route.cpp). `cell` is where the character then waits.
  bool PlanRoute(int routeMode);
  bool PlanOrWait(int routeMode, Address cell);  // behind the running command; false when stuck
  bool Replan(int routeMode, Address cell);      // the same in place of every command
  void GetStuck(CommandId waitCommand, Address cell);

  // Moving (character_walking.cpp).
  float GetHumanSpeed(SpeedKind kind) const;
  void Locate();                                            // takes `address` from `pos`
  bool MoveToward(const Vector3D& target, SpeedKind kind);  // on the level; true once there
  bool MoveToGoalPos() { return MoveToward(g_pos, GET_TYPE_SPD_TENANT_IN); }

  // Places inside a shop (character_goals.cpp); the id is a TenantData::GOALPOS_.
  void SetGoalPos(int goalPos_id, Address cell);

  // Satisfaction and rewards (character_points.cpp).
  int GetMaxHeartGauge() const;
  int GetDefultBuyItemNum(const Tenant& tenant) const;
  int GetAppreciation(const Tenant& tenant) const;  // 0 to 100
  void GetHappyPointFromTenant(Tenant& tenant);
  void GetQualityPointFromTenant(const Tenant& tenant);
  void GetHeartFromTenant(const Tenant& tenant);
  void EarnHearts(int hearts);  // for the store, with the pop-up
  void Regist_getHeartPoint(int amount);
  void Regist_getDPoint(int amount);

  // Speech balloons (character_balloons.cpp). Unless it `must`, a customer seldom speaks.
  void Regist_fukidashi2(int fukidashi_id);
  void SayOneOf(int balloonGroup, Dice dice = Util::Random);
  void SetFukidashiBeforeUsingTenant(const Tenant& tenant, bool must = false);
  void SetFukidashiFromUsingTenant(const Tenant& tenant, bool must = false);
  void SetFukidashiFromAfterUsingTenant(const Tenant& tenant, bool must = false);

  // Arriving (character_entrance.cpp).
  void StartVisit();           // inside the store from now on, and counted unless a VIP
  bool StartVisitByVehicle();  // the same for a passenger; false when no shop can be reached

  // Clerks (character_clerk.cpp).
  void RefillMonthlyStock();

  // (x, y) is the point between its feet (character_draw.cpp).
  void Draw(Graphics& g, int x, int y);

  // Who it is.
  bool flg_exist = false;  // the slot is in use
  bool flg_inDepart = false;
  bool isPlayer = false;  // runs no commands
  int id = 0;             // the slot
  int frame_ = 0;         // ticks since it appeared
  int c_data_id = 0;
  CustomerData* c_data = nullptr;  // shared by all of its kind
  int clerk_id = -1;
  String name_ = "";

  // Where it is going.
  CommandQueue script_;
  Route route_data;      // the next cell comes last
  int mpoint_index = 0;  // the step that the running command has reached
  Address address;
  Address goal_address;
  int goal_tenantId = 0;
  int flg_move = 0;
  int entrance_direct = 0;   // on the street: 0 is left of the entrance, 1 right
  int tmp_offset_z = 0;      // the street lane on which it leaves
  int wait_elevatorOut = 0;  // ticks before it steps out of an open elevator
  int imPossible_cnt = 0;
  FixedArray<int, 3> useStep_count;

  // In global units.
  Vector3D pos;
  Vector3D old_pos;
  Vector3D g_pos;  // the goal
  Vector3D v;
  Vector3D screen_pos;  // on the map
  Pixel disp_pos;

  // How it looks.
  bool flg_disp = false;  // shown in this tick
  int flg_anime = 0;
  int cnt_anime = 0;  // ticks in the present step
  int layerDepth = LAYER_DEFAULT;
  int alpha = 0;
  int seb_id = 0;
  int img_id = 0;
  int item_bag = 0;
  bool isEnableClip = false;  // while it passes behind the road band
  int offsetClipY = 0;
  int offsetClipH = 0;
  JumpObj jump_obj;

  // Its balloon.
  int flg_fukidashi = 0;
  int cnt_fukidashi = 0;
  int wait_fukidashi = 0;
  int id_fukidashi = 0;

  // Points on their way, and their pop-ups. The clocks are negative while they wait.
  int flg_effect = 0;
  int getHappyPoint = 0;
  int cnt_getHappyPoint = 0;
  int getQualityPoint = 0;
  int cnt_getQualityPoint = 0;
  int heart_getNum = 0;
  bool heart_overLine = false;  // a gauge has filled on this visit
  int disp_heartEfPoint = 0;
  int cnt_getHeartPoint = 0;
  Pixel heart_screenPos;
  int disp_dPointEfPoint = 0;
  int cnt_getDPoint = 0;

  // Shopping. A hop (hashigo) is going on to a further shop.
  int inTenant_buyNum = 0;  // rounds of picking left
  FixedArray<int, INTENANT_BUYITEM_MAX> inTenant_buyList;
  int inTenant_buyIndex = 0;  // items taken in the shop it is using
  int useSpace_id = 0;
  int hashigo_cnt = 0;
  int hashigo_useCommonFlor = 0;  // plans in a row that stayed on one floor
  int hashigo_rate = 0;           // the chance of a hop, in percent
  Vector<int> tuseHNum_l;         // the blocks of the shops already chosen on this floor
  int ef_tenantItem_index = 0;
  FixedArray<EffectObj, EF_TENANTITEM_NUM> ef_tenantItem;
  bool ef_tenantItemShown = false;  // some icon of `ef_tenantItem` exists: the others need no look

  // A clerk's work.
  int clerkAction = 0;          // the look of the next action
  int clerk_afterActBonus = 0;  // its skill, or -1
  int clerk_monthly_stock = 0;  // units that it may still restock
  int tmp_clerkSkill = 0;       // units restocked in this action

  // Only carried through the save.
  Vector3D a;
  Vector3D elevatorOut_pos;
  int tmp_direct = 0;

 private:
  // character.cpp
  void RemoveStraggler();
  void UpdateFacing();

  // character_commands.cpp
  bool Execute(const Command& command);
  bool CountDownWait();
  bool Proc_jump();
  bool IsQueueingForAttraction() const;

  // character_route.cpp
  bool Move_driveRoute();
  void QueueArrival();
  void QueueElevatorRide();
  void Move_imPossible();
  void Move_imPossibleGround(Address cell);
  bool Proc_searchRoute(Address cell);

  // character_walking.cpp
  Vector3D VelocityToward(const Vector3D& target, float speed) const;
  void AdvanceToward(const Vector3D& target);
  bool IsAt(const Vector3D& target) const { return pos.x_ == target.x_ && pos.z_ == target.z_; }
  bool Move(Address goal);
  float LaneDepth() const;
  void WalkAlongLane(Vector3D lanePoint, float goalX);
  void WalkOffTheMap(Address goal);
  bool CheckFooting(Address goal);

  // character_steps.cpp
  bool Move_toStepUp(Address lower);
  bool Move_toStepDown(Address upper);
  bool Move_StepUpMain(Address lower);
  bool Move_StepDownMain(Address upper);
  bool TakeSteps(Address start, Address lower, Address upper, int heading);

  // character_elevator.cpp
  bool Move_elevatorIn(Address cell);
  bool TryToBoard(Tenant& landing);
  bool Move_elevatorUse(Address cell);
  bool Move_elevatorOut(Address cell);
  void WaitBehindDoor(Tenant& landing);
  bool StepOutOfElevator();

  // character_entrance.cpp
  bool Move_entrance_In_Depart(Address door);
  bool ApproachEntrance(Address door);
  void TurnBackIfCrowded();
  bool Move_entrance_Out_Depart(Address door);
  void WalkOutOfDoor(Address door);
  void ReachStreet();
  void JumpForJoy();
  bool WalkAway();

  // character_passenger.cpp
  bool Move_portalOut(Address stop);
  bool Move_shipOut(Address stop);
  struct Gangway;
  bool Disembark(Address stop, const Gangway& gangway);
  bool Move_descendFromUfo();
  bool Move_rideCarpet(int seatIndex);

  // character_clerk.cpp
  bool PausesForAction(Address cell);
  void AddCommandClerkAction2(int insertIndex, Address cell);
  void SetClerkActBonus();
  void StartClerksMonth();
  bool Proc_moveTenantCenter(Address shop);
  bool Proc_clerkAction();
  void HandOutGifts();
  void Restock(Tenant& shop);
  void Proc_clerkActEnd(Tenant* shop);

  // character_points.cpp
  int PerceivedQuality(const Tenant& tenant, int otherwise) const;
  void Update_getHappyPoint();
  void Update_getQualityPoint();
  void Update_getHeartPoint();
  void Update_getDPointPoint();

  // character_balloons.cpp
  void Update_fukidashi();
  bool FeelsLikeSpeaking(bool must) const;
  void SayOneFrom(const Array<int>& balloonIds, int count, Dice dice = Util::Random);

  // Where a position lies on the map and in the grid. Most people stand still for most ticks, and
  // a tick asks several times, so the last answer is kept, keyed by the position's exact bits.
  struct MapPlace {
    Vector3D pos;
    Vector3D screen;
    Address address;
  };
  const MapPlace& PlaceOf(const Vector3D& position) {
    if (!place_ || std::memcmp(&place_->pos, &position, sizeof position) != 0) Place(position);
    return *place_;
  }
  void Place(const Vector3D& position);
  void UpdateItemIcons();
  void EndThoughts();

  StoreHour hour_;
  std::optional<MapPlace> place_;
};

}  // namespace game
