// Coming in from the street, and going home along it.

#include "framework/base/graph.h"
#include "game/core/data/area_data.h"
#include "game/customers/character_kit.h"

namespace game {

using namespace character_kit;

namespace {

enum : int { ALONG_STREET, IN_THROUGH_DOOR };
enum : int { OUT_THROUGH_DOOR, WALKING_AWAY, JUMPING };

constexpr float kDoorCentre = kBlock * 0.5f;
constexpr float kJustInside = TenantMap::WALK_PATH_TENANT_HEIGHT * Camera::G_RATE_H;
constexpr float kDoorstep = -Camera::MAP_GLOBAL_Z_ELEVATOR;
constexpr float kThresholdDepth = 100;  // over which a leaver passes to the street's layer
constexpr float kFarAway = Camera::G_RATE_W * 6000;

constexpr int kFaintest = 10;
constexpr int kFadeInTicks = 50;
constexpr int kFadeInEdging = 80;
constexpr int kFadeOutStart = 60;
constexpr int kFadeOutEnd = 105;
constexpr int kJumpingTicks = 60;

}  // namespace

void Character::StartVisit() {
  flg_exist = true;
  flg_inDepart = true;
  clerk_id = -1;
  if (Kind().Check(CustomerData::FLAG_VIP)) return;

  PlayerData& store = Store();
  ++Kind().num_comeDepart;
  ++store.numCustomer_year;
  store.CntCustomerAllTime();
  ++store.depart_month_numCostomer[Calendar().GetMonth()];
}

bool Character::StartVisitByVehicle() {
  if (!PlanRoute(RoutePlanner::ROUTE_MODE_FROMTRAIN)) return false;
  alpha = OPAQUE;
  StartVisit();
  if (!Kind().Check(CustomerData::FLAG_VIP)) Data::areaData()[Kind().apartArea_id_].AddAreaXP();
  return true;
}

bool Character::Move_entrance_In_Depart(Address door) {
  const Tenant& cell = CellAt(door);
  if (!cell.chip_tenant || !cell.entrance) {
    Replan(kHome, door);
    return false;
  }
  if (mpoint_index == ALONG_STREET) {
    if (!ApproachEntrance(door)) return false;
    flg_move |= FLG_ARRIVE_ENTRANCE;
    mpoint_index = IN_THROUGH_DOOR;
  }

  const bool inside = MoveToward(PointIn(door, kDoorCentre, kJustInside), GET_TYPE_SPD_TENANT_IN);
  layerDepth =
      Ramp(ToInt(pos.z_), ToInt(old_pos.z_ - kJustInside), 0, LAYER_ON_ROAD, LAYER_DEFAULT);
  if (!inside) return false;

  layerDepth = LAYER_DEFAULT;
  mpoint_index = 0;
  Locate();  // at a run, the last step can begin in the street
  TurnBackIfCrowded();
  if (IsClerk()) {
    People().Clerk_comeDepart(*this);
  } else {
    People().Customer_comeDepart(*this);
  }
  return true;
}

// True once it stands in front of the entrance's block.
bool Character::ApproachEntrance(Address door) {
  layerDepth = LAYER_ON_ROAD;
  alpha = Graph::Easing(kFaintest, OPAQUE, kFadeInTicks, frame_, kFadeInEdging);
  g_pos = PointIn(door, kDoorCentre, 0);

  const float speed = GetHumanSpeed(GET_TYPE_SPD_VX);
  v = {g_pos.x_ < pos.x_ ? -speed : speed, 0, 0};
  AdvanceToward(g_pos);
  return pos.x_ > g_pos.x_ - kDoorCentre && pos.x_ < g_pos.x_ + kDoorCentre;
}

// The exit runs before whatever the arrival goes on to plan.
void Character::TurnBackIfCrowded() {
  if (People().GetCustomerNumInDepart(Kind().id_) < Define::MAX_SAME_TIME_IN_DEPART) return;
  Trace(Kind().baseName_, " はデパート内", Define::MAX_SAME_TIME_IN_DEPART,
        "人以上がいるから直ぐに帰ります。");
  if (!flg_fukidashi) SayOneOf(BalloonData::FLG_CUSTOMER_OVER_NUMBER);
  AddCommand(SCR_ENTRANCE_OUT_DEPART, goal_address);
}

bool Character::Move_entrance_Out_Depart(Address door) {
  if (!CellAt(door).chip_tenant) {
    Replan(kHome, door);
    return false;
  }
  flg_anime |= ANIME_WALK;
  Locate();
  if (mpoint_index == WALKING_AWAY) return WalkAway();
  if (mpoint_index == JUMPING) {
    JumpForJoy();
  } else {
    WalkOutOfDoor(door);
  }
  return false;
}

void Character::WalkOutOfDoor(Address door) {
  if (const auto& entrance = CellAt(door).entrance) entrance->OpenCommand();
  MoveToward(PointIn(door, kDoorCentre, kDoorstep), GET_TYPE_SPD_VX);
  layerDepth = ToInt(Ramp(pos.z_ - kDoorstep, kThresholdDepth, 0, LAYER_DEFAULT, LAYER_ON_ROAD));
  if (pos.z_ == kDoorstep) ReachStreet();
}

void Character::ReachStreet() {
  layerDepth = LAYER_ON_ROAD;
  mpoint_index = WALKING_AWAY;
  cnt_anime = 0;
  tmp_offset_z = -ToInt(-kDoorstep + Util::Random(kStreetLanes) * Camera::G_RATE_H);
  entrance_direct = Util::Random(2);
  flg_inDepart = false;
  Kind().Depart_out();
  if (!std::exchange(Kind().isQLv_Up, false)) return;

  PlayerData& store = Store();
  flg_effect |= FLG_EFF_QUALITY_LV_UP;
  store.qLvUp_customerId_l.Add(c_data_id);
  store.qLvUp_l_size = store.qLvUp_customerId_l.Size();
  Kind().GetQualityLvUpReward();
  mpoint_index = JUMPING;
}

void Character::JumpForJoy() {
  flg_anime |= ANIME_JUMP;
  if (++cnt_anime < kJumpingTicks) return;
  flg_anime &= ~ANIME_JUMP;
  layerDepth = LAYER_ON_ROAD;
  mpoint_index = WALKING_AWAY;
  cnt_anime = 0;
}

// True when it has faded from sight.
bool Character::WalkAway() {
  const Vector3D target(entrance_direct == 1 ? kFarAway : -kFarAway, pos.y_, tmp_offset_z);
  const float speed = GetHumanSpeed(GET_TYPE_SPD_VX);
  v = {pos.x_ > target.x_ ? -speed : speed, 0, pos.z_ > target.z_ ? -speed : speed};
  AdvanceToward(target);

  if (++cnt_anime >= kFadeOutStart) alpha = Ramp(cnt_anime, kFadeOutStart, kFadeOutEnd, OPAQUE, 0);
  if (alpha >= 1) return false;
  flg_exist = false;
  cnt_anime = 0;
  flg_effect &= ~FLG_EFF_QUALITY_LV_UP;
  return true;
}

}  // namespace game
