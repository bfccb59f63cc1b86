// Speeds, and walking along a floor.

#include <cmath>

#include "game/customers/character_kit.h"

namespace game {

using namespace character_kit;

namespace {

constexpr float kUnitsPerSpeedPoint = 4.0f;
constexpr float kLeastSpeed = 1.0f;
constexpr float kGreatestSpeed = 100.0f;
constexpr int kBlocksOffTheMap = 10;

// Walking values are scaled to units per tick, so 2 in the table gives 8. Values for stairs,
// escalators and elevators are durations in ticks and come back as they stand.
float TunedValue(Character::SpeedKind kind, int customerType, bool night) {
  using T = CharacterTuning;
  switch (kind) {
    case Character::GET_TYPE_SPD_VX:
      return (night ? T::night_human_vx : T::human_vx)[customerType] * kUnitsPerSpeedPoint;
    case Character::GET_TYPE_SPD_TENANT_IN:
      return (night ? T::night_V_TENANT_IN : T::V_TENANT_IN)[customerType] * kUnitsPerSpeedPoint;
    case Character::GET_TYPE_SPD_TENANT_OUT:
      return (night ? T::night_V_TENANT_OUT : T::V_TENANT_OUT)[customerType] * kUnitsPerSpeedPoint;
    case Character::GET_TYPE_SPD_STAIR:
      return (night ? T::night_time_stair : T::time_stair)[customerType];
    case Character::GET_TYPE_SPD_ESCALATOR:
      return (night ? T::night_time_escalator : T::time_escalator)[customerType];
    case Character::GET_TYPE_SPD_ELEVATOR:
      return (night ? T::night_time_elevator : T::time_elevator)[customerType];
  }
  return kLeastSpeed;
}

// Shares a speed between x and z in proportion to the distances left. Both shares are positive.
Vector3D SplitSpeed(const Vector3D& from, const Vector3D& to, float speed) {
  const float dx = std::abs(to.x_ - from.x_);
  const float dz = std::abs(to.z_ - from.z_);
  return {Util::RateChA(dx, dz, speed), 0, Util::RateChB(dx, dz, speed)};
}

// Puts back the signs that SplitSpeed drops. The y part is 0, so walking by this velocity does not
// change height.
Vector3D Aimed(const Vector3D& speeds, const Vector3D& from, const Vector3D& to) {
  return {from.x_ > to.x_ ? -speeds.x_ : speeds.x_, 0, from.z_ > to.z_ ? -speeds.z_ : speeds.z_};
}

// The ground floor can be walked where nothing is built.
bool HasFloor(Address cell) { return cell.y == OFF_GFLOOR || Building().IsBuilt(cell.x, cell.y); }

// A goal inside a wide model counts as reached anywhere in it.
bool HasReached(int block, Address goal) {
  const Tenant& cell = CellAt(goal);
  const int width = cell.chip_tenant ? cell.Model().size_yoko_ : 1;
  // A goal right of the model's origin does not tell how far the model reaches to either side, so
  // blocks on both sides count: with width 3 and goal 10, 8 to 12. From the origin itself, 10 to
  // 12 count.
  const bool rightOfOrigin = cell.chip_tenantId < 0 && cell.body_x[Tenant::ID_TENANT] != goal.x;
  if (rightOfOrigin) return std::abs(block - goal.x) < width;
  return block >= goal.x && block < goal.x + (cell.chip_tenantId < 0 ? 1 : width);
}

}  // namespace

float Character::GetHumanSpeed(SpeedKind kind) const {
  float value = TunedValue(kind, Kind().regular_info, hour_.closed);
  // Bonuses apply only while the store is open. The cap covers the advertising part alone, and
  // fever is added on top of it. A walking speed of 8 with a bonus of 50 becomes 12.
  if (!hour_.closed) {
    int bonus = std::min(AdBonus(AdData::BONUS_SPEED), Define::AD_MAX_BONUS_SPEED);
    if (InFever()) bonus += Define::FEVER_CUSTOMER_SPEED_BONUS;
    const bool isDuration = kind >= GET_TYPE_SPD_STAIR;
    if (bonus >= 1) value += isDuration ? value / bonus / 100 : value * bonus / 100;
  }
  // The lower bound also matters to TakeSteps, which divides by the result.
  return std::clamp(value, kLeastSpeed, kGreatestSpeed);
}

// Derives the screen position and the cell from one map position and stores the three together, so
// that they agree.
void Character::Place(const Vector3D& position) {
  const Vector3D screen = Camera::ConvertGlobalToScreen(position);
  place_ = MapPlace{position, screen, TenantMap::GetAddressFromPos(screen)};
}

void Character::Locate() { address = PlaceOf(pos).address; }

Vector3D Character::VelocityToward(const Vector3D& target, float speed) const {
  return Aimed(SplitSpeed(pos, target, speed), pos, target);
}

// Moves by `v`; a coordinate that would pass the target stops on it.
void Character::AdvanceToward(const Vector3D& target) {
  old_pos = pos;
  pos.x_ = StoppedAt(target.x_, pos.x_, pos.x_ + v.x_);
  pos.y_ = StoppedAt(target.y_, pos.y_, pos.y_ + v.y_);
  pos.z_ = StoppedAt(target.z_, pos.z_, pos.z_ + v.z_);
}

// Works out the velocity anew on each call, so a change of speed or target counts from the next
// tick. Returns true on the call that lands on the target.
bool Character::MoveToward(const Vector3D& target, SpeedKind kind) {
  v = VelocityToward(target, GetHumanSpeed(kind));
  AdvanceToward(target);
  return IsAt(target);
}

// Walks one tick toward the goal's cell and returns true when the command is finished.
bool Character::Move(Address goal) {
  if (PausesForAction(goal)) return false;
  // These two columns lie just outside the grid, so this exit has to be handled before HasReached
  // looks up the goal's cell.
  if (goal.y == OFF_GFLOOR && (flg_move & FLG_RETURNROUTE) &&
      (goal.x == -1 || goal.x == BLOCK_MAX)) {
    WalkOffTheMap(goal);
    return false;
  }

  Locate();
  if (!TenantMap::IsInTenantBound(address.x, address.y)) return false;
  if (!HasFloor(address)) {
    if (IsClerk()) {
      flg_exist = false;
      return true;
    }
    // GetStuck has replaced the whole queue, so the walk is not reported as finished.
    GetStuck(SCR_MOVE_IMPOSSIBLE, goal);
    return false;
  }

  // Has to be stored before the step: WalkAlongLane compares with it, and CheckFooting goes back
  // to it.
  old_pos = pos;
  if (HasReached(address.x, goal)) {
    v = {};
    return true;
  }
  // Aims at the edge of the current cell that lies ahead, so the slant into the lane is spread
  // over the rest of that cell.
  const float edgeAhead = address.x < goal.x ? kBlock : 0;
  WalkAlongLane(PointIn(address, edgeAhead, LaneDepth()), PointIn(goal, 0, 0).x_);
  return CheckFooting(goal);
}

float Character::LaneDepth() const {
  using T = CharacterTuning;
  if (IsClerk()) return Depth(T::eva_moveLine[T::LANE_CLERK], Camera::MAP_GLOBAL_Z_INSIDE);
  return Depth(T::eva_moveLine[flg_move & FLG_RETURNROUTE ? T::LANE_HOMEWARD : T::LANE_SHOPPING]);
}

// Slants toward the lane, and once on it walks straight at full speed.
void Character::WalkAlongLane(Vector3D lanePoint, float goalX) {
  const float speed = GetHumanSpeed(GET_TYPE_SPD_VX);
  Vector3D speeds = SplitSpeed(pos, lanePoint, speed);
  const float lane = lanePoint.z_;
  if (StoppedAt(lane, old_pos.z_, pos.z_ + speeds.z_) == lane) {
    pos.z_ = lane;
    speeds = {speed, 0, 0};
  }
  // The position may pass goalX, unlike in AdvanceToward, because Move judges arrival by the cell
  // and not by the coordinate.
  v = Aimed(speeds, pos, {goalX, 0, lane});
  pos.Add(v);
}

void Character::WalkOffTheMap(Address goal) {
  const bool right = goal.x == BLOCK_MAX;
  // The target lies ten blocks beyond the goal, so the direction still points outward after the
  // goal's column has been passed.
  const float beyond = (right ? kBlocksOffTheMap : -kBlocksOffTheMap) * kBlock;
  WalkAlongLane(PointIn(address, right ? kBlock : 0, LaneDepth()), PointIn(goal, beyond, 0).x_);
}

// Takes back a step into thin air. True when that ends the walk.
bool Character::CheckFooting(Address goal) {
  const Address reached = PlaceOf(pos).address;
  if (reached == ROAD_ADDRESS) {
    Trace("[OUT TENANT ADDRESS] ", id, ": ", reached.x, " : ", reached.y,
          "  FORCE DELETE CHARACTER");
    flg_exist = false;
    return false;
  }
  if (HasFloor(reached)) return false;

  pos = old_pos;
  v = {};
  // A clerk's walk counts as finished, and the new commands stand directly behind it in the queue.
  // For a customer, Replan has already emptied the queue and put in a new route or a wait.
  if (IsClerk()) {
    if (!PlanRoute(kNextShop)) AddCommand(SCR_SEARCH_ROUTE, goal);
    return true;
  }
  if (Replan(kHome, goal)) Trace(name_, " Set  RETURN ROUTE FLAG ON !!!!");
  return false;
}

}  // namespace game
