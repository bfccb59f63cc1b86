// Passengers: getting out of the vehicles that take more than a step to leave.

#include "game/customers/character_kit.h"
#include "game/vehicles/vehicle_manager.h"

namespace game {

using namespace character_kit;

namespace {

enum : int { SETTING_OUT, TO_EXIT, DOWN_RAMP };

constexpr int kLayerAtRampTop = LAYER_USETENANT_BUY;
constexpr int kLayerAtRampFoot = kLayerAtRampTop + 5;
constexpr int kLayerOnCarpet = LAYER_VEHICLE + 1;

constexpr int kBeamTicks = 30;
constexpr float kBeamFootDepth = 10 * Camera::G_RATE_H;

// In pixels ahead of the carpet's centre.
constexpr int kFrontSeat = 22;
constexpr int kSeatSpacing = 13;

}  // namespace

// The way out of a stop: across to an exit, then forward down a ramp.
struct Character::Gangway {
  int exitGoal = 0;
  int footGoal = 0;
  int exitDepth = 0;  // in pixels
};

bool Character::Move_portalOut(Address stop) {
  return Disembark(stop, {TenantData::GOALPOS_PORTAL_OUT, TenantData::GOALPOS_PORTAL_DOWN,
                          Camera::MAP_SCREEN_IN_TENANT_MAX});
}

bool Character::Move_shipOut(Address stop) {
  if (mpoint_index != DOWN_RAMP) layerDepth = LAYER_VEHICLE;
  return Disembark(
      stop, {TenantData::GOALPOS_SHIP_OUT, TenantData::GOALPOS_SHIP_DOWN, Camera::MAP_SCREEN_SHIP});
}

bool Character::Disembark(Address stop, const Gangway& gangway) {
  if (mpoint_index == SETTING_OUT) {
    SetGoalPos(gangway.exitGoal, stop);
    mpoint_index = TO_EXIT;
  }
  if (mpoint_index == TO_EXIT) {
    if (!MoveToGoalPos()) return false;
    SetGoalPos(gangway.footGoal, stop);
    mpoint_index = DOWN_RAMP;
  }

  const bool down = MoveToGoalPos();
  layerDepth = Ramp(ToInt(pos.z_ / Camera::G_RATE_H), gangway.exitDepth,
                    Camera::MAP_SCREEN_ITEM_STAND_LEN, kLayerAtRampTop, kLayerAtRampFoot);
  if (down) mpoint_index = 0;
  return down;
}

// Each tick closes a growing share of the distance that is left.
bool Character::Move_descendFromUfo() {
  pos.z_ = Ramp(++cnt_anime, 0, kBeamTicks, pos.z_, kBeamFootDepth);
  return cnt_anime >= kBeamTicks;
}

bool Character::Move_rideCarpet(int seatIndex) {
  const Carpet& carpet = VehicleManager::GetInstance().carpet;
  if (!carpet.flgExist || carpet.mode == Vehicle::VEHICLE_MODE_STANDBY) {
    flg_exist = false;
    return true;
  }

  layerDepth = kLayerOnCarpet;
  if (carpet.mode == Vehicle::VEHICLE_MODE_GOING) {
    const float ahead = (kFrontSeat - kSeatSpacing * seatIndex) * Camera::G_RATE_W;
    pos = {carpet.pos.x_ + (carpet.direct == Vehicle::LEFT ? ahead : -ahead), carpet.pos.y_,
           Camera::MAP_GLOBAL_Z_ELEVATOR};
  }
  if (carpet.mode != Vehicle::VEHICLE_MODE_STOP || !carpet.drop_customer) return false;

  flg_move &= ~FLG_USE_VEHICLE;
  StartVisitByVehicle();
  return true;
}

}  // namespace game
